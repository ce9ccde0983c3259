/*
 * Shows the solutions of an intersection as text and as a drawing, and lets the user store the
 * chosen one. The opener hands over the solutions, the figure kind and its parts through the Fijar
 * methods, and OnInitDialog refuses to go on if a part is missing. After that each choice passes
 * through ElegirSolucion, which refreshes the edits and draws the figure again from the start.
 * m_solucion indexes m_hallada and m_solucionPunto alike.
 */
#include "calc/dialogs/CRectaCirculoDtDlg.h"

#include "app/Colores.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/CCirculoCAD.h"
#include "cad/CLineaCAD.h"
#include "cad/CPtConTextoCAD.h"
#include "calc/dialogs/PuntosCalculo.h"

namespace {

constexpr int TAMANO_MARCA_SOLUCION = 4;

} // namespace

BEGIN_MESSAGE_MAP(CRectaCirculoDtDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_RCD_SOLUCION1, OnSolucion1)
    ON_BN_CLICKED(IDC_RCD_SOLUCION2, OnSolucion2)
    ON_BN_CLICKED(IDC_RCD_GRABAR, OnGrabar)
END_MESSAGE_MAP()

CRectaCirculoDtDlg::CRectaCirculoDtDlg(CWnd* padre) : CDialogoBRENZO(IDD_RECTA_CIRCULO_DT, padre) {}

void CRectaCirculoDtDlg::FijarSoluciones(int f1, const Punto3D& s1, int f2, const Punto3D& s2, int tipo)
{
    // Slots 0 and 1 match the two radio buttons, so the value DDX_Radio gives serves directly as
    // the index.
    m_hallada[0] = f1;
    m_solucionPunto[0] = s1;
    m_hallada[1] = f2;
    m_solucionPunto[1] = s2;
    m_tipo = tipo;
}

void CRectaCirculoDtDlg::FijarRecta(const Punto3D& p1, const Punto3D& p2)
{
    m_p1 = p1;
    m_p2 = p2;
    // Noted apart, as the coordinates alone do not show whether the line was ever given.
    m_hayRecta = 1;
}

void CRectaCirculoDtDlg::FijarCirculo1(const Punto3D& centro, double radio)
{
    m_centro1 = centro;
    m_radio1 = radio;
    m_hayCirculo1 = 1;
}

void CRectaCirculoDtDlg::FijarCirculo2(const Punto3D& centro, double radio)
{
    m_centro2 = centro;
    m_radio2 = radio;
    m_hayCirculo2 = 1;
}

void CRectaCirculoDtDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    // The first exchange attaches m_cad to its window, so nothing can be drawn before it.
    DDX_Control(dx, IDC_RCD_DIBUJO, m_cad);
    DDX_Control(dx, IDC_RCD_GRABAR, m_grabar);
    // Names the first button of the group only; m_solucion gets the position in the group, or -1
    // when none is on.
    DDX_Radio(dx, IDC_RCD_SOLUCION1, m_solucion);
    DDX_Text(dx, IDC_RCD_X, m_x);
    DDX_Text(dx, IDC_RCD_Y, m_y);
    DDX_Text(dx, IDC_RCD_Z, m_z);
    DDX_Text(dx, IDC_RCD_NUMERO, m_numero);
    DDX_Text(dx, IDC_RCD_CODIGO, m_codigo);
}

BOOL CRectaCirculoDtDlg::OnInitDialog()
{
    AnadirBotonCancelar();
    FijarTitulo(TituloVentana);
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_RCD_ETIQUETA_NUMERO, LeeMensaje(0, 1, 85));
    SetDlgItemText(IDC_RCD_ETIQUETA_CODIGO, LeeMensaje(0, 1, 63));
    SetDlgItemText(IDC_RCD_NOMBRE_SOLUCION, LeeMensaje(0, 1, 49));
    SetDlgItemText(IDC_RCD_GRUPO_SOLUCION, LeeMensaje(0, 1, 1));
    SetDlgItemText(IDC_RCD_SOLUCION1, LeeMensaje(0, 6, 74));
    SetDlgItemText(IDC_RCD_SOLUCION2, LeeMensaje(0, 6, 75));
    SetDlgItemText(IDC_RCD_ETIQUETA_X, LeeMensaje(0, 2, 7));
    SetDlgItemText(IDC_RCD_ETIQUETA_Y, LeeMensaje(0, 2, 8));
    SetDlgItemText(IDC_RCD_ETIQUETA_Z, LeeMensaje(0, 2, 9));

    int falta = 0;
    // Only the first missing part is told. Both kinds need circle 1; two circles with just the
    // first one set pass the first two tests and end at 32.
    if (m_tipo == FIGURA_RECTA_CIRCULO && !m_hayRecta)
        falta = 30;
    else if (!m_hayCirculo1)
        falta = 31;
    else if (m_tipo == FIGURA_CIRCULOS && !m_hayCirculo2)
        falta = 32;
    if (falta != 0) {
        MensajeError(0, 4, falta);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    if (m_tipo == FIGURA_CIRCULOS)
        SetWindowText(LeeMensaje(0, 2, 46));

    // Starts on the first solution that exists: flags 0 and 1 give index 1. With neither found it
    // is also 1, and then no coordinates are filled in and no mark is drawn.
    m_solucion = m_hallada[0] ? 0 : 1;
    MostrarSolucion(m_solucion);
    // MostrarSolucion changes only the member texts of the coordinates; this call carries them to
    // the edits.
    UpdateData(FALSE);
    DibujarSoluciones();
    return TRUE;
}

void CRectaCirculoDtDlg::MostrarSolucion(int solucion)
{
    if (!m_hallada[solucion])
        return;
    const Punto3D& s = m_solucionPunto[solucion];
    m_x = FormatearTexto("%0.3lf", s.x).c_str();
    m_y = FormatearTexto("%0.3lf", s.y).c_str();
    m_z = FormatearTexto("%0.3lf", s.z).c_str();
    SetDlgItemText(IDC_RCD_NOMBRE_SOLUCION, LeeMensaje(0, 6, solucion == 0 ? 74 : 75));
}

void CRectaCirculoDtDlg::ElegirSolucion(int solucion)
{
    // Saves the number and code typed so far from being overwritten by the UpdateData(FALSE)
    // below.
    UpdateData(TRUE);
    m_solucion = solucion;
    MostrarSolucion(solucion);
    UpdateData(FALSE);
    DibujarSoluciones();
}

void CRectaCirculoDtDlg::DibujarSoluciones()
{
    // No menu is built on this window, so it offers no measuring tool.
    m_cad.EliminarCapas();
    m_cad.Regenerar();
    m_cad.FijarModoPorDefecto(0);
    m_cad.FijarModo(0);
    // The elements are handed to m_cad as raw pointers and are not deleted here.
    m_cad.AnadirElemento(CAPA_SOLUCIONES, new CCirculoCAD(m_centro1, m_radio1));
    // The presence flags are not looked at again; drawing relies on OnInitDialog having turned
    // away an incomplete figure.
    if (m_tipo == FIGURA_CIRCULOS)
        m_cad.AnadirElemento(CAPA_SOLUCIONES, new CCirculoCAD(m_centro2, m_radio2));
    else
        m_cad.AnadirElemento(CAPA_SOLUCIONES, new CLineaCAD(m_p1, m_p2));
    // m_solucion is -1 until one is chosen, so the range is tested before it is used as an index.
    if (m_solucion >= 0 && m_solucion <= 1 && m_hallada[m_solucion]) {
        auto* marca = new CPtConTextoCAD(m_solucionPunto[m_solucion], "");
        marca->FijarTamano(TAMANO_MARCA_SOLUCION);
        marca->FijarColor(ROJO);
        marca->FijarSimbolo(SIMBOLO_ASPA);
        m_cad.AnadirElemento(CAPA_SOLUCIONES, marca);
    }
    // Comes once everything is added, so that the extent takes in the whole figure and the mark;
    // the zoom is then reduced to leave a margin.
    m_cad.ZoomExtension();
    m_cad.ReducirZoom(MARGEN_ZOOM);
}

void CRectaCirculoDtDlg::OnGrabar()
{
    UpdateData(TRUE);
    // Passes the texts of the edits and not m_solucionPunto, so the three decimals shown are what
    // is handed on: 7.12345 goes as 7.123. Ids and texts must keep the same x, y, z order. The
    // dialog stays open afterwards.
    GrabarPuntoInterseccion(this, m_numero, {IDC_RCD_X, IDC_RCD_Y, IDC_RCD_Z}, {m_x, m_y, m_z}, m_codigo, 29);
}
