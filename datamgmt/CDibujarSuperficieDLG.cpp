#include "datamgmt/CDibujarSuperficieDLG.h"

#include "app/Formato.h"
#include "calc/NubePuntos.h"
#include "datamgmt/CPerfilRapidoDlg.h"
#include "datamgmt/ModosVistaDatos.h"
#include "platform/Gdi.h"

BEGIN_MESSAGE_MAP(CDibujarSuperficieDLG, CDialogoZUVEX)
ON_WM_PAINT()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_DS_ACERCAR, OnAcercar)
ON_BN_CLICKED(IDC_DS_ALEJAR, OnAlejar)
ON_BN_CLICKED(IDC_DS_VENTANA, OnVentana)
ON_BN_CLICKED(IDC_DS_EXTENSION, OnExtension)
ON_BN_CLICKED(IDC_DS_ANTERIOR, OnAnterior)
ON_BN_CLICKED(IDC_DS_DESPLAZAR, OnDesplazar)
ON_BN_CLICKED(IDC_DS_COTA, OnCota)
ON_BN_CLICKED(IDC_DS_PERFIL, OnPerfil)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

struct BotonSuperficie {
    int id;
    UINT normal, seleccionado, foco;
};
// The quick profile shows the section line between two points.
const BotonSuperficie BOTONES[8] = {
    {IDC_DS_ACERCAR, 311, 311, 311},   {IDC_DS_ALEJAR, 310, 310, 310},   {IDC_DS_VENTANA, 272, 272, 252},
    {IDC_DS_EXTENSION, 270, 270, 270}, {IDC_DS_ANTERIOR, 271, 271, 271}, {IDC_DS_DESPLAZAR, 338, 338, 337},
    {IDC_DS_COTA, 334, 334, 257},      {IDC_DS_PERFIL, 499, 499, 500},
};

} // namespace

CDibujarSuperficieDLG::CDibujarSuperficieDLG(const char* rutaSuperficie)
    : CDialogoZUVEX(IDD_DIBUJAR_SUPERFICIE, nullptr)
{
    // A file that cannot be read leaves the surface empty; the view opens all the same.
    if (rutaSuperficie != nullptr && !m_superficie.LeerFichero(rutaSuperficie, 0))
        m_superficie.Limpiar();
    m_aristas.Cargar(m_superficie);
}

void CDibujarSuperficieDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    for (int i = 0; i < 8; i++)
        DDX_Control(dx, BOTONES[i].id, m_botones[i]);
    DDX_Control(dx, IDC_DS_AREA, m_panel);
    DDX_Text(dx, IDC_DS_TEXTO_COTA, m_textoCota);
}

BOOL CDibujarSuperficieDLG::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    m_vista.Iniciar(&m_panel, 0);
    for (int i = 0; i < 8; i++)
        m_botones[i].LoadBitmaps(BOTONES[i].normal, BOTONES[i].seleccionado, BOTONES[i].foco);
    return TRUE;
}

void CDibujarSuperficieDLG::OnDestroy()
{
    CDialogoZUVEX::OnDestroy();
    m_vista.LiberarDC();
}

void CDibujarSuperficieDLG::Dibujar()
{
    if (m_panel.GetSafeHwnd() == nullptr)
        return;
    AnadirObjetosSuperficie(m_vista, m_aristas);
    m_vista.Redibujar(m_ajustarAlPintar);
}

void CDibujarSuperficieDLG::OnPaint()
{
    CPaintDC dc(this);
    m_panel.ValidateRect(nullptr);
    Dibujar();
}

void CDibujarSuperficieDLG::EjecutarModo()
{
    switch (m_modo) {
    case MODO_VISTA_ACERCAR:
        m_vista.Acercar();
        break;
    case MODO_VISTA_ALEJAR:
        m_vista.Alejar();
        break;
    case MODO_VISTA_VENTANA:
        m_vista.ZoomVentana(m_primerPunto, m_segundoPunto, 1);
        break;
    case MODO_VISTA_EXTENSION:
        m_ajustarAlPintar = 1;
        Dibujar();
        break;
    case MODO_VISTA_ANTERIOR:
        m_vista.VolverVistaAnterior();
        break;
    case MODO_VISTA_DESPLAZAR:
        m_vista.Desplazar(m_primerPunto, m_segundoPunto);
        break;
    case MODO_VISTA_PERFIL_RAPIDO:
        PerfilRapido();
        break;
    default:
        break;  // the elevation is given at each touch
    }
}

// The section between the two points across the surface's edges; one
// crossing or none opens no profile worth drawing.
void CDibujarSuperficieDLG::PerfilRapido()
{
    m_ajustarAlPintar = 0;
    NubePuntos cortes;
    if (m_superficie.CalcularPerfil(m_primerPunto, m_segundoPunto, cortes) == 0)
        return;
    CPerfilRapidoDlg perfil(nullptr);
    perfil.CargarPerfil(cortes);
    perfil.DoModal();
    // The view comes back at the zoom it had.
    Dibujar();
}

void CDibujarSuperficieDLG::Boton(int modo, bool actuar)
{
    m_primerPuntoFijado = 0;
    m_modo = modo;
    if (actuar)
        EjecutarModo();
    m_textoCota.Empty();
    UpdateData(FALSE);
}

void CDibujarSuperficieDLG::OnAcercar() { Boton(MODO_VISTA_ACERCAR, true); }
void CDibujarSuperficieDLG::OnAlejar() { Boton(MODO_VISTA_ALEJAR, true); }
void CDibujarSuperficieDLG::OnVentana() { Boton(MODO_VISTA_VENTANA, false); }
void CDibujarSuperficieDLG::OnExtension() { Boton(MODO_VISTA_EXTENSION, true); }
void CDibujarSuperficieDLG::OnAnterior() { Boton(MODO_VISTA_ANTERIOR, true); }
void CDibujarSuperficieDLG::OnDesplazar() { Boton(MODO_VISTA_DESPLAZAR, false); }
void CDibujarSuperficieDLG::OnPerfil() { Boton(MODO_VISTA_PERFIL_RAPIDO, false); }

// The elevation tool sets only its mode: a held point stays held.
void CDibujarSuperficieDLG::OnCota()
{
    m_modo = MODO_VISTA_INFORMACION;
}

Punto3D CDibujarSuperficieDLG::PuntoEnPanel(CPoint punto) const
{
    RECT panel;
    m_panel.GetWindowRect(&panel);
    ScreenToClient(&panel);
    Punto3D p;
    m_vista.PantallaAPunto(punto.x - panel.left, punto.y - panel.top, &p);
    return p;
}

void CDibujarSuperficieDLG::OnLButtonDown(UINT flags, CPoint punto)
{
    const Punto3D p = PuntoEnPanel(punto);
    if (m_modo == MODO_VISTA_INFORMACION) {
        double z = 0.0;
        if (m_superficie.CotaEnPunto(p, &z))
            m_textoCota = FormatearTexto("Cota %0.3lf", z).c_str();
    }
    if (!m_primerPuntoFijado) {
        m_primerPunto = p;
        m_primerPuntoFijado = 1;
    } else {
        m_segundoPunto = p;
        m_primerPuntoFijado = 0;
        EjecutarModo();
    }
    UpdateData(FALSE);
    CDialogoZUVEX::OnLButtonDown(flags, punto);
}
