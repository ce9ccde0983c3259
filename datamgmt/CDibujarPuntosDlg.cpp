#include "datamgmt/CDibujarPuntosDlg.h"

#include <cstdlib>
#include <cstring>

#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "calc/Utilidades.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "datamgmt/CDibujarPuntoCoord.h"
#include "datamgmt/CDibujarPuntosCapas.h"
#include "datamgmt/CEditarResultadosDlg.h"
#include "platform/Files.h"
#include "platform/Gdi.h"

BEGIN_MESSAGE_MAP(CDibujarPuntosDlg, CDialogoVista)
ON_BN_CLICKED(IDC_DP_OPCIONES, OnOpciones)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

constexpr int TIPO_FICHERO_PUNTOS = 4;

const BotonHerramienta BOTON_OPCIONES = {IDC_DP_OPCIONES, -1, 0, 256, 256, 266};
// The pick button of a caller's points: "R" with a down arrow.
const BotonHerramienta BOTON_ELEGIR = {IDC_VISTA_INFORMACION, MODO_VISTA_INFORMACION, 0, 363, 363, 365};

} // namespace

CDibujarPuntosDlg::CDibujarPuntosDlg(CWnd* padre) : CDialogoVista(IDD_DIBUJAR_PUNTOS, padre, IDC_DP_AREA) {}

CDibujarPuntosDlg::~CDibujarPuntosDlg()
{
    LiberarPuntos();
}

void CDibujarPuntosDlg::LiberarPuntos()
{
    // The caller frees its own points.
    if (m_puntosDelLlamador)
        return;
    std::free(m_puntos);
    m_puntos = nullptr;
    m_numPuntos = 0;
}

void CDibujarPuntosDlg::EstablecerOpciones(Pun_t* puntos, int n, Pun_t objetivo)
{
    m_puntos = puntos;
    m_numPuntos = n;
    m_objetivo = objetivo;
    m_puntosDelLlamador = 1;
    // The staked marks. A project that has staked nothing yet has no results
    // file, which is no error to report at every opening of the view.
    m_resultados.Vaciar();
    if (RutaResultados[0] != '\0' && ostrel::platform::FileExists(RutaResultados)) {
        CEditarResultadosDlg lector;
        if (lector.LeerResultados())
            m_resultados = lector.Resultados;
    }
}

void CDibujarPuntosDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoVista::DoDataExchange(dx);
    EnlazarBotones(dx, &m_botonOpciones, &BOTON_OPCIONES, 1);
}

BOOL CDibujarPuntosDlg::OnInitDialog()
{
    CDialogoVista::OnInitDialog();
    IniciarVista();
    CargarBotones(&m_botonOpciones, &BOTON_OPCIONES, 1);
    if (m_puntosDelLlamador)
        CambiarDibujoBoton(BOTON_ELEGIR);
    std::memcpy(m_opciones, OpcionesDibujoPuntos, sizeof OpcionesDibujoPuntos);
    m_opciones[OPCION_TAMANO] = TamanoPuntoDibujo;
    if (!m_puntosDelLlamador) {
        char ruta[512] = "";
        if (LeerRutaProyecto(ruta, TIPO_FICHERO_PUNTOS, ProyectoActual) != 1 || ruta[0] == '\0' ||
            !ostrel::platform::FileExists(ruta))
            return FALSE;
        const int n = ContarRegistros(ruta);
        m_puntos = static_cast<Pun_t*>(ReservarMemoriaConAviso(static_cast<std::size_t>(std::max(n, 0)) + 1,
                                                              sizeof(Pun_t)));
        if (m_puntos == nullptr)
            return FALSE;
        if (!LeerFicheroPuntosTabla(m_puntos, ruta, std::max(n, 0) + 1)) {
            LiberarPuntos();
            return FALSE;
        }
        m_numPuntos = n;
    }
    const std::string biblioteca = RutaCodigosPorDefecto();
    m_numCodigos = 0;
    LeerBibliotecaCodigos(m_numCodigos, m_biblioteca, biblioteca.c_str());
    return TRUE;
}

void CDibujarPuntosDlg::OnOK()
{
    LiberarPuntos();
    CDialogoVista::OnOK();
}

void CDibujarPuntosDlg::OnCancel()
{
    LiberarPuntos();
    CDialogoVista::OnCancel();
}

EscenaPuntos CDibujarPuntosDlg::Escena() const
{
    EscenaPuntos e;
    e.puntos = m_puntos;
    e.n = m_numPuntos;
    std::memcpy(e.opciones, m_opciones, sizeof m_opciones);
    e.biblioteca = &m_biblioteca;
    e.conObjetivo = m_puntosDelLlamador;
    e.objetivo = m_objetivo;
    e.resultados = &m_resultados;
    return e;
}

void CDibujarPuntosDlg::DibujarBarra()
{
    VistaDibujo temporal;
    temporal.Iniciar(&m_panel, 0);
    temporal.AnadirBarraEscala(m_vista);
}

void CDibujarPuntosDlg::AnadirEscena(ModoEscena modo)
{
    if (!AnadirObjetosPuntos(m_vista, Escena(), modo, m_lineas) && !m_avisadaBiblioteca) {
        m_avisadaBiblioteca = 1;
        MensajeError(LeeMensaje(0, 3, 28));
    }
}

void CDibujarPuntosDlg::Dibujar()
{
    if (m_panel.GetSafeHwnd() == nullptr)
        return;
    AnadirEscena(ModoEscena::Pintura);
    m_vista.Redibujar(m_herramientas.AjustarAlPintar);
    DibujarBarra();
}

void CDibujarPuntosDlg::ConstruirDibujo()
{
    AnadirEscena(ModoEscena::Preparacion);
}

void CDibujarPuntosDlg::EjecutarModo()
{
    if (Modo() != MODO_VISTA_INFORMACION)
        CDialogoVista::EjecutarModo();
    else if (Informar())
        return;
    DibujarBarra();
}

int CDibujarPuntosDlg::Informar()
{
    if (m_puntosDelLlamador) {
        if (PreguntaSiNo(FormatearTexto("¿Replantear el punto: %s?", m_puntoElegido.nombre))) {
            m_elegido = 1;
            EndDialog(IDOK);
            return 1;
        }
        Dibujar();
        return 0;
    }
    CDibujarPuntoCoord informacion(this);
    informacion.FijarPunto(m_puntoElegido);
    informacion.DoModal();
    UpdateData(FALSE);
    // The repaint after the pop-up keeps the current window.
    m_herramientas.AjustarAlPintar = 0;
    Dibujar();
    return 0;
}

void CDibujarPuntosDlg::OnOpciones()
{
    m_herramientas.PrimerPuntoFijado = 0;
    CDibujarPuntosCapas opciones(this);
    opciones.FijarOpciones(m_opciones[0], m_opciones[1], m_opciones[2], m_opciones[3], m_opciones[4],
                           m_opciones[5]);
    opciones.DoModal();
    const OpcionesPuntos& o = opciones.Opciones();
    const int valores[6] = {o.numero, o.cota, o.codigos, o.rotura, o.tipoPunto, o.tamano};
    std::memcpy(m_opciones, valores, sizeof valores);
    std::memcpy(OpcionesDibujoPuntos, valores, sizeof OpcionesDibujoPuntos);
    TamanoPuntoDibujo = o.tamano;
    m_herramientas.AjustarAlPintar = 0;
    Dibujar();
}

// Every press picks the point nearest to it, for the information tool.
void CDibujarPuntosDlg::OnLButtonDown(UINT flags, CPoint punto)
{
    CDialogoVista::OnLButtonDown(flags, punto);
    const Punto3D p = PuntoEnPanel(punto);
    BuscarPuntoMasCercano(m_puntos, m_numPuntos, p, &m_puntoElegido);
    if (m_herramientas.Pulsar(p) != PULSACION_NADA)
        EjecutarModo();
}

int ElegirEnDibujoPuntos(Pun_t* puntos, int n, Pun_t actual, char* nombreElegido)
{
    CDibujarPuntosDlg dibujo;
    dibujo.EstablecerOpciones(puntos, n, actual);
    dibujo.DoModal();
    if (!dibujo.Elegido())
        return 0;
    CopiarTexto(nombreElegido, dibujo.PuntoElegido().nombre, 255);
    return 1;
}
