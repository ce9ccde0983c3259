#include "datamgmt/legacy/CDibujarSuperficieDLG.h"

#include "app/Formato.h"
#include "calc/NubePuntos.h"
#include "datamgmt/legacy/CPerfilRapidoDlg.h"
#include "platform/Gdi.h"

BEGIN_MESSAGE_MAP(CDibujarSuperficieDLG, CDialogoZUVEX)
ON_WM_PAINT()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VISTA_ACERCAR, OnAcercar)
ON_BN_CLICKED(IDC_VISTA_ALEJAR, OnAlejar)
ON_BN_CLICKED(IDC_VISTA_VENTANA, OnVentana)
ON_BN_CLICKED(IDC_VISTA_EXTENSION, OnExtension)
ON_BN_CLICKED(IDC_VISTA_ANTERIOR, OnAnterior)
ON_BN_CLICKED(IDC_VISTA_DESPLAZAR, OnDesplazar)
ON_BN_CLICKED(IDC_DS_COTA, OnCota)
ON_BN_CLICKED(IDC_DS_PERFIL, OnPerfil)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

// The quick profile shows the section line between two points.
const BotonHerramienta BOTON_PERFIL = {IDC_DS_PERFIL, MODO_VISTA_PERFIL_RAPIDO, 0, 499, 499, 500};

} // namespace

CDibujarSuperficieDLG::CDibujarSuperficieDLG(const char* rutaSuperficie)
    : CDialogoZUVEX(IDD_DIBUJAR_SUPERFICIE, nullptr)
{
    // The two-point tools take two presses; there is no rubber figure.
    m_herramientas.DosPulsaciones = 1;
    // A file that cannot be read leaves the surface empty; the view opens all the same.
    if (rutaSuperficie != nullptr && !m_superficie.LeerFichero(rutaSuperficie, 0))
        m_superficie.Limpiar();
    m_aristas.Cargar(m_superficie);
}

void CDibujarSuperficieDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    EnlazarBotones(dx, m_botones, BOTONES_HERRAMIENTA, NUM_BOTONES_HERRAMIENTA);
    EnlazarBotones(dx, &m_botones[NUM_BOTONES_HERRAMIENTA], &BOTON_PERFIL, 1);
    DDX_Control(dx, IDC_DS_AREA, m_panel);
    DDX_Text(dx, IDC_DS_TEXTO_COTA, m_textoCota);
}

BOOL CDibujarSuperficieDLG::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    m_vista.Iniciar(&m_panel, 0);
    CargarBotones(m_botones, BOTONES_HERRAMIENTA, NUM_BOTONES_HERRAMIENTA);
    CargarBotones(&m_botones[NUM_BOTONES_HERRAMIENTA], &BOTON_PERFIL, 1);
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
    m_vista.Redibujar(m_herramientas.AjustarAlPintar);
}

void CDibujarSuperficieDLG::OnPaint()
{
    CPaintDC dc(this);
    m_panel.ValidateRect(nullptr);
    Dibujar();
}

// The elevation is given at each touch, not here.
void CDibujarSuperficieDLG::EjecutarModo()
{
    if (m_herramientas.Modo == MODO_VISTA_PERFIL_RAPIDO)
        PerfilRapido();
    else
        m_herramientas.Ejecutar(m_vista, [] {}, [this] { Dibujar(); });
}

// The section between the two points across the surface's edges; one
// crossing or none opens no profile worth drawing.
void CDibujarSuperficieDLG::PerfilRapido()
{
    m_herramientas.AjustarAlPintar = 0;
    NubePuntos cortes;
    if (m_superficie.CalcularPerfil(m_herramientas.PrimerPunto, m_herramientas.SegundoPunto, cortes) == 0)
        return;
    CPerfilRapidoDlg perfil(nullptr);
    perfil.CargarPerfil(cortes);
    perfil.DoModal();
    // The view comes back at the zoom it had.
    Dibujar();
}

void CDibujarSuperficieDLG::Boton(int modo, bool actuar)
{
    m_herramientas.ElegirModo(modo);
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
    m_herramientas.Modo = MODO_VISTA_INFORMACION;
}

void CDibujarSuperficieDLG::OnLButtonDown(UINT flags, CPoint punto)
{
    const Punto3D p = PuntoEnPanel(*this, m_panel, m_vista, punto);
    const int accion = m_herramientas.Pulsar(p);
    double z = 0.0;
    if (accion == PULSACION_CONSULTA && m_superficie.CotaEnPunto(p, &z))
        m_textoCota = FormatearTexto("Cota %0.3lf", z).c_str();
    else if (accion == PULSACION_EJECUTAR)
        EjecutarModo();
    UpdateData(FALSE);
    CDialogoZUVEX::OnLButtonDown(flags, punto);
}
