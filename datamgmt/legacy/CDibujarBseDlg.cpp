#include "datamgmt/legacy/CDibujarBseDlg.h"

#include <algorithm>
#include <cstdlib>

#include "app/Mensajes.h"
#include "calc/Utilidades.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/CDibujarPuntoCoord.h"
#include "datamgmt/CDibujarPuntosCapas.h"
#include "datamgmt/legacy/DibujoBases.h"
#include "platform/Gdi.h"

BEGIN_MESSAGE_MAP(CDibujarBseDlg, CDialogoZUVEX)
ON_WM_PAINT()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VISTA_ACERCAR, OnAcercar)
ON_BN_CLICKED(IDC_VISTA_ALEJAR, OnAlejar)
ON_BN_CLICKED(IDC_VISTA_VENTANA, OnVentana)
ON_BN_CLICKED(IDC_VISTA_EXTENSION, OnExtension)
ON_BN_CLICKED(IDC_VISTA_ANTERIOR, OnAnterior)
ON_BN_CLICKED(IDC_VISTA_DESPLAZAR, OnDesplazar)
ON_BN_CLICKED(IDC_VISTA_INFORMACION, OnInfo)
ON_BN_CLICKED(IDC_DB_OPCIONES, OnOpciones)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

// The display options, after the tools.
const BotonHerramienta BOTON_OPCIONES = {IDC_DB_OPCIONES, -1, 1, 256, 256, 266};

} // namespace

CDibujarBseDlg::CDibujarBseDlg(CWnd* padre) : CDialogoZUVEX(IDD_DIBUJAR_BASES, padre) {}

CDibujarBseDlg::~CDibujarBseDlg()
{
    std::free(m_bases);
}

void CDibujarBseDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    EnlazarBotones(dx, m_botones, BOTONES_HERRAMIENTA, NUM_BOTONES_HERRAMIENTA);
    EnlazarBotones(dx, &m_botones[NUM_BOTONES_HERRAMIENTA], &BOTON_OPCIONES, 1);
    DDX_Control(dx, IDC_DB_AREA, m_panel);
}

// The project's bases file into a table of n + 1 zeroed records.
int CDibujarBseDlg::LeerBases()
{
    char ruta[512] = "";
    if (LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) < 0 || !ExisteFichero(ruta))
        return 0;
    const int n = std::max(ContarRegistros(ruta), 0);
    m_bases = static_cast<Bse_t*>(ReservarMemoriaConAviso(static_cast<std::size_t>(n) + 1, sizeof(Bse_t)));
    if (m_bases == nullptr)
        return 0;
    if (!LeerBasesTabla(m_bases, ruta))
        return 0;
    m_numBases = n;
    return 1;
}

BOOL CDibujarBseDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    if (!LeerBases()) {
        EndDialog(-2000);
        return TRUE;
    }
    m_vista.Iniciar(&m_panel, 0);
    CargarBotones(m_botones, BOTONES_HERRAMIENTA, NUM_BOTONES_HERRAMIENTA);
    CargarBotones(&m_botones[NUM_BOTONES_HERRAMIENTA], &BOTON_OPCIONES, 1);
    SetWindowText(LeeMensaje(0, 1, 89));
    UpdateData(FALSE);
    return TRUE;
}

void CDibujarBseDlg::OnDestroy()
{
    CDialogoZUVEX::OnDestroy();
    m_vista.LiberarDC();
}

void CDibujarBseDlg::ConstruirDibujo()
{
    AnadirObjetosBases(m_vista, m_bases, m_numBases, m_opciones);
}

// The bar is drawn by a second view on the same pane, scaled as the first.
void CDibujarBseDlg::DibujarBarraEscala()
{
    VistaDibujo barra;
    barra.Iniciar(&m_panel, 0);
    barra.AnadirBarraEscala(m_vista);
}

void CDibujarBseDlg::Dibujar()
{
    if (m_panel.GetSafeHwnd() == nullptr)
        return;
    ConstruirDibujo();
    m_vista.Redibujar(m_ajustarAlPintar);
    DibujarBarraEscala();
}

void CDibujarBseDlg::OnPaint()
{
    CPaintDC dc(this);
    m_panel.ValidateRect(nullptr);
    Dibujar();
}

void CDibujarBseDlg::EjecutarModo()
{
    // The rubber figure took the bases' place in the view.
    const int modo = m_herramientas.Modo;
    if (modo == MODO_VISTA_VENTANA || modo == MODO_VISTA_DESPLAZAR)
        ConstruirDibujo();
    switch (modo) {
    case MODO_VISTA_EXTENSION:
        m_ajustarAlPintar = 1;
        Dibujar();
        break;
    case MODO_VISTA_INFORMACION: {
        CDibujarPuntoCoord informacion(nullptr);
        informacion.FijarBase(m_baseCercana);
        informacion.DoModal();
        UpdateData(FALSE);
        // The repaint after the pop-up keeps the current window.
        m_ajustarAlPintar = 0;
        Dibujar();
        break;
    }
    default:
        AplicarHerramientaVista(m_vista, modo, m_herramientas.PrimerPunto, m_herramientas.SegundoPunto);
        break;
    }
    DibujarBarraEscala();
}

void CDibujarBseDlg::Boton(int modo, bool actuar)
{
    m_herramientas.ElegirModo(modo);
    if (actuar)
        EjecutarModo();
}

void CDibujarBseDlg::OnAcercar() { Boton(MODO_VISTA_ACERCAR, true); }
void CDibujarBseDlg::OnAlejar() { Boton(MODO_VISTA_ALEJAR, true); }
void CDibujarBseDlg::OnVentana() { Boton(MODO_VISTA_VENTANA, false); }
void CDibujarBseDlg::OnExtension() { Boton(MODO_VISTA_EXTENSION, true); }
void CDibujarBseDlg::OnAnterior() { Boton(MODO_VISTA_ANTERIOR, true); }
void CDibujarBseDlg::OnDesplazar() { Boton(MODO_VISTA_DESPLAZAR, false); }
void CDibujarBseDlg::OnInfo() { Boton(MODO_VISTA_INFORMACION, false); }

// The options are taken back however the pop-up was closed.
void CDibujarBseDlg::OnOpciones()
{
    CDibujarPuntosCapas opciones(nullptr);
    opciones.FijarOpciones(m_opciones[0], m_opciones[1], m_opciones[2], m_opciones[3], m_opciones[4],
                           m_opciones[5]);
    opciones.modoBases = 1;
    opciones.DoModal();
    const OpcionesPuntos& o = opciones.Opciones();
    const int valores[6] = {o.numero, o.cota, o.codigos, o.rotura, o.tipoPunto, o.tamano};
    std::copy(valores, valores + 6, m_opciones);
    m_ajustarAlPintar = 0;
    Dibujar();
}

void CDibujarBseDlg::OnLButtonDown(UINT flags, CPoint punto)
{
    const Punto3D p = PuntoEnPanel(*this, m_panel, m_vista, punto);
    BuscarBaseCercana(m_bases, m_numBases, p, &m_baseCercana);
    if (m_herramientas.Pulsar(p) != PULSACION_NADA)
        EjecutarModo();
    CDialogoZUVEX::OnLButtonDown(flags, punto);
}

// The rubber figure of the two-point tools: the old one wiped in white, the
// new one from the held point to the pointer in black.
void CDibujarBseDlg::OnMouseMove(UINT, CPoint punto)
{
    m_herramientas.Mover(PuntoEnPanel(*this, m_panel, m_vista, punto), m_vista);
}

void CDibujarBseDlg::OnLButtonUp(UINT, CPoint punto)
{
    if (m_herramientas.Soltar(PuntoEnPanel(*this, m_panel, m_vista, punto)))
        EjecutarModo();
}
