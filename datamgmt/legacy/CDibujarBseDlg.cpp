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

BEGIN_MESSAGE_MAP(CDibujarBseDlg, CDialogoVista)
ON_BN_CLICKED(IDC_DB_OPCIONES, OnOpciones)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

// The display options, after the tools.
const BotonHerramienta BOTON_OPCIONES = {IDC_DB_OPCIONES, -1, 1, 256, 256, 266};

} // namespace

CDibujarBseDlg::CDibujarBseDlg(CWnd* padre) : CDialogoVista(IDD_DIBUJAR_BASES, padre, IDC_DB_AREA) {}

CDibujarBseDlg::~CDibujarBseDlg()
{
    std::free(m_bases);
}

void CDibujarBseDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoVista::DoDataExchange(dx);
    EnlazarBotones(dx, &m_botonOpciones, &BOTON_OPCIONES, 1);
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
    if (!LeerBasesTabla(m_bases, ruta, n + 1))
        return 0;
    m_numBases = n;
    return 1;
}

BOOL CDibujarBseDlg::OnInitDialog()
{
    CDialogoVista::OnInitDialog();
    if (!LeerBases()) {
        EndDialog(-2000);
        return TRUE;
    }
    IniciarVista();
    CargarBotones(&m_botonOpciones, &BOTON_OPCIONES, 1);
    SetWindowText(LeeMensaje(0, 1, 89));
    UpdateData(FALSE);
    return TRUE;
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
    CDialogoVista::Dibujar();
    DibujarBarraEscala();
}

void CDibujarBseDlg::EjecutarModo()
{
    // The rubber figure took the bases' place in the view.
    const int modo = m_herramientas.Modo;
    if (modo == MODO_VISTA_VENTANA || modo == MODO_VISTA_DESPLAZAR)
        ConstruirDibujo();
    switch (modo) {
    case MODO_VISTA_EXTENSION:
        m_herramientas.AjustarAlPintar = 1;
        Dibujar();
        break;
    case MODO_VISTA_INFORMACION: {
        CDibujarPuntoCoord informacion(nullptr);
        informacion.FijarBase(m_baseCercana);
        informacion.DoModal();
        UpdateData(FALSE);
        // The repaint after the pop-up keeps the current window.
        m_herramientas.AjustarAlPintar = 0;
        Dibujar();
        break;
    }
    default:
        AplicarHerramientaVista(m_vista, modo, m_herramientas.PrimerPunto, m_herramientas.SegundoPunto);
        break;
    }
    DibujarBarraEscala();
}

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
    m_herramientas.AjustarAlPintar = 0;
    Dibujar();
}

void CDibujarBseDlg::OnLButtonDown(UINT flags, CPoint punto)
{
    const Punto3D p = PuntoEnPanel(punto);
    BuscarBaseCercana(m_bases, m_numBases, p, &m_baseCercana);
    if (m_herramientas.Pulsar(p) != PULSACION_NADA)
        EjecutarModo();
    CDialogoZUVEX::OnLButtonDown(flags, punto);
}
