/*
 * Shows a list of points as a profile in a dialog. CargarPerfil turns the points into (distance,
 * elevation) pairs, OnInitDialog fills the two labels and starts the view, and each paint rebuilds
 * the polyline from the pairs. The pairs must be loaded before the dialog opens, because
 * OnInitDialog ends it when there are fewer than two.
 */
#include "datamgmt/legacy/CPerfilRapidoDlg.h"

#include <cmath>

#include "app/Colores.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "common/Polilinea.h"
#include "platform/Gdi.h"

BEGIN_MESSAGE_MAP(CPerfilRapidoDlg, CDialogoZUVEX)
ON_WM_PAINT()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CPerfilRapidoDlg::CPerfilRapidoDlg(CWnd* padre) : CDialogoZUVEX(IDD_PERFIL_RAPIDO, padre) {}

void CPerfilRapidoDlg::CargarPerfil(const NubePuntos& puntos)
{
    if (puntos.NumPuntos() == 0)
        return;
    double distancia = 0.0;
    m_perfil.Anadir({0.0, puntos.Punto(0)->z});
    for (int i = 1; i < puntos.NumPuntos(); i++) {
        const Punto3D& a = *puntos.Punto(i - 1);
        const Punto3D& b = *puntos.Punto(i);
        // Only x and y count, so a climb adds no distance: points (0, 0, 10) and (3, 4, 12) give
        // the pairs (0, 10) and (5, 12).
        distancia += std::hypot(b.x - a.x, b.y - a.y);
        m_perfil.Anadir({distancia, b.z});
    }
}

void CPerfilRapidoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Control(dx, IDC_PR_AREA, m_panel);
    DDX_Text(dx, IDC_PR_COTA_FINAL, m_textoCotaFinal);
    DDX_Text(dx, IDC_PR_COTA_INICIAL, m_textoCotaInicial);
}

BOOL CPerfilRapidoDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    const int n = m_perfil.NumElementos();
    // Fewer than two pairs make no line, so the dialog ends with -2000 before the view is started.
    if (n < 2) {
        MensajeError(LeeMensaje(0, 4, 24));
        EndDialog(-2000);
        return TRUE;
    }
    m_vista.Iniciar(&m_panel, 0);
    m_textoCotaInicial = FormatearTexto("Z.Ini:%0.3lf", m_perfil[0].second).c_str();
    m_textoCotaFinal = FormatearTexto("Z.Fin:%0.3lf", m_perfil[n - 1].second).c_str();
    // Moves the two texts into their controls through DoDataExchange.
    UpdateData(FALSE);
    return TRUE;
}

void CPerfilRapidoDlg::OnDestroy()
{
    CDialogoZUVEX::OnDestroy();
    m_vista.LiberarDC();
}

void CPerfilRapidoDlg::Dibujar()
{
    if (m_panel.GetSafeHwnd() == nullptr)
        return;
    m_vista.Limpiar();
    m_vista.BorrarObjetos(1);
    auto* linea = new Polilinea(2, static_cast<int>(VERDE), 5);
    for (int i = 0; i < m_perfil.NumElementos(); i++)
        linea->Anadir(VerticePolilinea(m_perfil[i].first, EXAGERACION_PERFIL_RAPIDO * m_perfil[i].second, 0.0));
    // A polyline that is added is left to the view; one that is too short is deleted here.
    if (linea->NumElementos() > 1)
        m_vista.Anadir(linea);
    else
        delete linea;
    m_vista.Redibujar(1);
}

void CPerfilRapidoDlg::OnPaint()
{
    // Not drawn on, but needed: its life spans BeginPaint and EndPaint, without which Windows
    // would keep sending WM_PAINT.
    CPaintDC dc(this);
    // Cancels the panel's own pending paint, which would otherwise come after Dibujar and could
    // cover the drawing.
    m_panel.ValidateRect(nullptr);
    Dibujar();
}
