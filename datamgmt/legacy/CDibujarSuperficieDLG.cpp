#include "datamgmt/legacy/CDibujarSuperficieDLG.h"

#include "app/Formato.h"
#include "calc/NubePuntos.h"
#include "datamgmt/legacy/CPerfilRapidoDlg.h"
#include "platform/Gdi.h"

// The elevation button stands where the other views have the information
// tool: this entry takes its press before the base's.
BEGIN_MESSAGE_MAP(CDibujarSuperficieDLG, CDialogoVista)
ON_BN_CLICKED(IDC_DS_COTA, OnCota)
ON_BN_CLICKED(IDC_DS_PERFIL, OnPerfil)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

// The quick profile shows the section line between two points.
const BotonHerramienta BOTON_PERFIL = {IDC_DS_PERFIL, MODO_VISTA_PERFIL_RAPIDO, 0, 499, 499, 500};

} // namespace

CDibujarSuperficieDLG::CDibujarSuperficieDLG(const char* rutaSuperficie)
    : CDialogoVista(IDD_DIBUJAR_SUPERFICIE, nullptr, IDC_DS_AREA)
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
    CDialogoVista::DoDataExchange(dx);
    EnlazarBotones(dx, &m_botonPerfil, &BOTON_PERFIL, 1);
    DDX_Text(dx, IDC_DS_TEXTO_COTA, m_textoCota);
}

BOOL CDibujarSuperficieDLG::OnInitDialog()
{
    CDialogoVista::OnInitDialog();
    IniciarVista();
    CargarBotones(&m_botonPerfil, &BOTON_PERFIL, 1);
    return TRUE;
}

void CDibujarSuperficieDLG::ConstruirDibujo()
{
    AnadirObjetosSuperficie(m_vista, m_aristas);
}

// The elevation is given at each touch, not here.
void CDibujarSuperficieDLG::EjecutarModo()
{
    if (m_herramientas.Modo == MODO_VISTA_PERFIL_RAPIDO)
        PerfilRapido();
    else
        CDialogoVista::EjecutarModo();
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

void CDibujarSuperficieDLG::ElegirHerramienta(int modo)
{
    CDialogoVista::ElegirHerramienta(modo);
    m_textoCota.Empty();
    UpdateData(FALSE);
}

void CDibujarSuperficieDLG::OnPerfil() { ElegirHerramienta(MODO_VISTA_PERFIL_RAPIDO); }

// The elevation tool sets only its mode: a held point stays held.
void CDibujarSuperficieDLG::OnCota()
{
    m_herramientas.Modo = MODO_VISTA_INFORMACION;
}

void CDibujarSuperficieDLG::OnLButtonDown(UINT flags, CPoint punto)
{
    const Punto3D p = PuntoEnPanel(punto);
    const int accion = m_herramientas.Pulsar(p);
    double z = 0.0;
    if (accion == PULSACION_CONSULTA && m_superficie.CotaEnPunto(p, &z))
        m_textoCota = FormatearTexto("Cota %0.3lf", z).c_str();
    else if (accion == PULSACION_EJECUTAR)
        EjecutarModo();
    UpdateData(FALSE);
    CDialogoZUVEX::OnLButtonDown(flags, punto);
}
