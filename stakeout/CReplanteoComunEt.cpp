/*
 * Draws a stake-out in a CBrenzCAD window, either as a map with the project's data or as a bubble
 * around the target, and gives the stake-out dialogs their shared services. Creating a view clears
 * the layers and rebuilds them; after that, DibujarMedido or DibujarMedidoLinea brings in each new
 * value of puntoMedido. The object holds the target, the measured point and the bubble radius, and
 * a copy of both points is published under a mutex for PuntosReplanteo. The rest asks for offsets,
 * section codes and instrument settings, forwards touches to the window and composes elevation
 * texts.
 */
#include "stakeout/CReplanteoComunEt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <mutex>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Validacion.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/CCirculoCAD.h"
#include "cad/CLineaCAD.h"
#include "cad/CObjetivoCAD.h"
#include "common/CJalonDlg.h"
#include "data/FicheroEje.h"
#include "data/LineasFichero.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "geometria/Geometria.h"
#include "instrument/CPrecisionDlg.h"
#include "instrument/Equipo.h"
#include "instrument/InicioEquipo.h"
#include "stakeout/CCoordenadasDlg.h"
#include "stakeout/CDesplamientoDlg.h"
#include "stakeout/GuiaBurbuja.h"

// Published copies of the two points, apart from the members that the drawing uses. CopiarPuntos
// writes them and PuntosReplanteo reads them, both under cerrojoPuntos.
Punto3D PuntoMedidoReplanteo{SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO};
Punto3D PuntoObjetivoReplanteo{SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO};

namespace {

const char* const CAPA_LINEA = "LINEA";
const char* const CAPA_TEMPORAL = "TEMPORAL";
constexpr int IDC_LINEA_ESTACION = 1377;
// A touch is forwarded to a drawing window without a dialog this far up.
constexpr int DESPLAZAMIENTO_RATON = 22;
// Chainages closer than this are the same one.
constexpr double TOLERANCIA_PK = 0.001;
constexpr int PESO_NEGRITA = 700;
constexpr BYTE FAMILIA_PROPORCIONAL = 32;
// The least half-width of the map's window around the target (m) when no
// radius is set.
constexpr double RADIO_MINIMO_VISTA = 1.0;

// The project's data each map view loads, in loading order.
constexpr int CONTENIDOS_PUNTOS[] = {CONTENIDO_IMAGENES, CONTENIDO_EJE, CONTENIDO_CARTOGRAFIA, CONTENIDO_SHAPES,
                                     CONTENIDO_WMS, CONTENIDO_PUNTOS, CONTENIDO_BASES};
constexpr int CONTENIDOS_LINEA[] = {CONTENIDO_IMAGENES, CONTENIDO_PUNTOS, CONTENIDO_BASES, CONTENIDO_CARTOGRAFIA};
// The first map of the crossing of two lines, with the project's images as
// every other stake-out map has them.
constexpr int CONTENIDOS_INTERSECCION[] = {CONTENIDO_IMAGENES, CONTENIDO_CARTOGRAFIA, CONTENIDO_SHAPES,
                                           CONTENIDO_WMS,      CONTENIDO_PUNTOS,      CONTENIDO_BASES};

// Held for the whole copy, so that a reader does not get coordinates of two different readings
// mixed in one point.
std::mutex cerrojoPuntos;

// Testing x is enough for points that are set or emptied whole. The exact comparison works because
// the sentinel is assigned and not computed.
bool TieneValor(const Punto3D& p) { return p.x != SIN_VALOR_REPLANTEO; }

// A null medido changes the target and keeps the measured point already published.
void CopiarPuntos(const Punto3D* medido, const Punto3D& objetivo)
{
    std::lock_guard cerrojo(cerrojoPuntos);
    if (medido != nullptr)
        PuntoMedidoReplanteo = *medido;
    PuntoObjetivoReplanteo = objetivo;
}

// Gives the lines of the dialogs and those of the bubble's arrow the same colour and thickness.
CLineaCAD* LineaGuia(const Punto3D& a, const Punto3D& b)
{
    auto* linea = new CLineaCAD(a, b);
    linea->FijarColor(COLOR_GUIA);
    linea->FijarGrosor(GROSOR_GUIA);
    return linea;
}

int EstiloMarcador() { return EquipoTieneSoportaRC2() ? MARCADOR_JALON : MARCADOR_CUADRO; }

// Stricter than TieneValor: a point with a position but no elevation is not shown either.
bool AlgunaSinValor(const Punto3D& p)
{
    return p.x == SIN_VALOR_REPLANTEO || p.y == SIN_VALOR_REPLANTEO || p.z == SIN_VALOR_REPLANTEO;
}

void MostrarCoordenadas(const Punto3D& punto)
{
    if (AlgunaSinValor(punto))
        return;
    CCoordenadasDlg coordenadas;
    coordenadas.punto = punto;
    coordenadas.DoModal();
}

} // namespace

void PuntosReplanteo(Punto3D* medido, Punto3D* objetivo)
{
    std::lock_guard cerrojo(cerrojoPuntos);
    *medido = PuntoMedidoReplanteo;
    *objetivo = PuntoObjetivoReplanteo;
}

void AnadirOpcionReplanteo(CBrenzCAD* ventana, int normal, int pulsado, FuncionMenuCAD funcion, void* dialogo)
{
    // The dialog's pointer travels as an integer, and std::intptr_t is wide enough to hold it
    // without loss.
    ventana->AnadirOpcionMenu(normal, pulsado, funcion, ventana, reinterpret_cast<std::intptr_t>(dialogo), 0, 0);
    // The options pause the dialog's workers and may open boxes: never
    // inside the touch that the window is still handling.
    ventana->DiferirOpcionMenu(normal);
}

CReplanteoComunEt::CReplanteoComunEt()
    : capaObjetivo(LeeMensaje(1, 9, 105)), capaBurbuja(LeeMensaje(1, 6, 14))
{
    // Empties the published points, so that a new stake-out does not show those of the one before
    // until it has its own.
    const Punto3D ninguno{SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO};
    CopiarPuntos(&ninguno, ninguno);
    // The bubble starts at the configured minimum distance; the zoom options change this copy and
    // not the configuration.
    radioZoom = ConfiguracionActual.DistMinima;
}

CReplanteoComunEt::~CReplanteoComunEt() { fuenteNegrita.DeleteObject(); }

// Views.

void CReplanteoComunEt::EmpezarVista(CBrenzCAD* ventana)
{
    // Common start of both views. The flag goes down here, and DibujarVistaNumerica raises it
    // again after this call.
    vistaBurbuja = false;
    ventana->EliminarCapas();
    // The state layer went away with the others, so it is added again, hidden.
    ventana->AnadirCapa(ventana->NombreCapaEstado());
    ventana->FijarVisibilidadCapa(ventana->NombreCapaEstado(), false);
}

void CReplanteoComunEt::CrearMapa(CBrenzCAD* ventana, const int* contenidos, int n)
{
    EmpezarVista(ventana);
    ventana->FijarFranjaTextos(franjaTextosMapa);
    Vector<int> codigos(16);
    for (int i = 0; i < n; ++i)
        codigos.Anadir(contenidos[i]);
    CBrenzcadLeyendoDlg cargador;
    // While the flag is up the three methods that change the view return at once, so a map cannot
    // be replaced in the middle of its own loading.
    cargandoMapa = true;
    cargador.Cargar(ventana, &codigos, "");
    cargandoMapa = false;
    // Undoes what the bubble view leaves behind: there these two options are disabled and the zoom
    // buttons change the radius instead of the scale.
    ventana->HabilitarOpcionMenu(BMP_ZOOM_EXTENSION);
    ventana->HabilitarOpcionMenu(BMP_ZOOM_VENTANA);
    ventana->FijarCallbackOpcionMenu(BMP_REDUCIR_ZOOM, CBrenzCAD::MenuReducirZoom, ventana, 0);
    ventana->FijarCallbackOpcionMenu(BMP_AMPLIAR_ZOOM, CBrenzCAD::MenuAmpliarZoom, ventana, 0);
}

void CReplanteoComunEt::CrearVistaBurbuja(CBrenzCAD* ventana)
{
    // The map may have been turned towards the station, whereas the bubble is drawn unturned.
    ventana->FijarRotacion(0.0);
    ventana->FijarRotacionAutomatica(0);
    DibujarVistaNumerica(ventana);
    DibujarFlechaGuia(ventana);
}

void CReplanteoComunEt::CrearVista(CBrenzCAD* ventana, int modo)
{
    if (modo == MODO_VISTA_MAPA) {
        CrearMapa(ventana, CONTENIDOS_PUNTOS, static_cast<int>(std::size(CONTENIDOS_PUNTOS)));
        // Both the default and the current mode are set, because the bubble view leaves the two at
        // 0.
        ventana->FijarModoPorDefecto(MODO_DESPLAZAR);
        ventana->FijarModo(MODO_DESPLAZAR);
        // The target goes first, as it sets the marker's style and a first zoom; the measured
        // point then moves that marker and may adjust the zoom to both points.
        DibujarObjetivo(ventana);
        DibujarMedido(ventana, MODO_VISTA_MAPA, 1, 1);
    } else if (modo == MODO_VISTA_BURBUJA) {
        CrearVistaBurbuja(ventana);
    }
}

// The ends come in pairs, line i taking positions 2i and 2i + 1, so extremos must hold twice as
// many points as lines. For two lines the pairs are 0-1 and 2-3.
void CReplanteoComunEt::AnadirLineasGuia(CBrenzCAD* ventana, const Punto3D* extremos, int lineas)
{
    for (int i = 0; i < lineas; ++i)
        ventana->AnadirElemento(CAPA_LINEA, LineaGuia(extremos[2 * i], extremos[2 * i + 1]));
}

// Draws the two lines but no target or measured point, and needs four ends in extremos.
void CReplanteoComunEt::CrearMapaInterseccion(CBrenzCAD* ventana, const Punto3D* extremos)
{
    CrearMapa(ventana, CONTENIDOS_INTERSECCION, static_cast<int>(std::size(CONTENIDOS_INTERSECCION)));
    AnadirLineasGuia(ventana, extremos, 2);
}

void CReplanteoComunEt::CrearMapaConLineas(CBrenzCAD* ventana, const Punto3D* extremos, int lineas,
                                           int dibujarPuntos)
{
    CrearMapa(ventana, CONTENIDOS_LINEA, static_cast<int>(std::size(CONTENIDOS_LINEA)));
    AnadirLineasGuia(ventana, extremos, lineas);
    ventana->FijarVisibilidadCapa(LeeMensaje(0, 4, 134), false);
    // A first view passes 0 here and a rebuilt one 1, so that the points already known come back
    // after the layers have been cleared.
    if (dibujarPuntos) {
        DibujarObjetivo(ventana);
        DibujarMedido(ventana, MODO_VISTA_MAPA, 1, 1);
    }
}

void CReplanteoComunEt::CrearVistaConLinea(CBrenzCAD* ventana, const Punto3D& p1, const Punto3D& p2, int modo)
{
    const Punto3D extremos[2] = {p1, p2};
    if (modo == MODO_VISTA_MAPA)
        CrearMapaConLineas(ventana, extremos, 1, 0);
    else
        CrearVistaBurbuja(ventana);
}

// Differs from CrearVistaConLinea in the map only, where the target and the measured point are
// drawn again.
void CReplanteoComunEt::RecrearVistaConLinea(CBrenzCAD* ventana, const Punto3D& p1, const Punto3D& p2, int modo)
{
    const Punto3D extremos[2] = {p1, p2};
    if (modo == MODO_VISTA_MAPA)
        CrearMapaConLineas(ventana, extremos, 1, 1);
    else
        CrearVistaBurbuja(ventana);
}

void CReplanteoComunEt::CrearVistaConDosLineas(CBrenzCAD* ventana, const Punto3D& p1, const Punto3D& p2,
                                               const Punto3D& p3, const Punto3D& p4, int modo)
{
    const Punto3D extremos[4] = {p1, p2, p3, p4};
    if (modo == MODO_VISTA_MAPA)
        CrearMapaConLineas(ventana, extremos, 2, 1);
    else
        CrearVistaBurbuja(ventana);
}

// ModoReplanteo switched and stored; when it cannot be stored the error
// box, and the new mode stays in memory with the view as it was.
int CReplanteoComunEt::AlternarModoVista()
{
    ConfiguracionActual.ModoReplanteo =
        ConfiguracionActual.ModoReplanteo == MODO_VISTA_BURBUJA ? MODO_VISTA_MAPA : MODO_VISTA_BURBUJA;
    if (GuardarConfiguracion(ConfiguracionActual))
        return 1;
    MensajeError(1, 6, 8);
    return 0;
}

void CReplanteoComunEt::CambiarModoVista(CBrenzCAD* ventana, CDialogoBRENZO* dialogo)
{
    if (cargandoMapa)
        return;
    // Noted before the pause, so that tracking is started again afterwards only if it was running.
    const bool tracking = dialogo->Linea()->trackingActivo.load() != 0;
    dialogo->PausarLecturaEstado();
    if (AlternarModoVista())
        CrearVista(ventana, ConfiguracionActual.ModoReplanteo);
    if (tracking)
        dialogo->IniciarTracking();
    // Reached even when the mode could not be stored, so the pause above is matched by its resume.
    dialogo->ReanudarLecturaEstado();
}

void CReplanteoComunEt::CambiarModoVistaLinea(CBrenzCAD* ventana, CDialogoBRENZO* dialogo, const Punto3D& p1,
                                              const Punto3D& p2)
{
    if (cargandoMapa)
        return;
    dialogo->PausarLecturaEstado();
    // Uses the variant that draws the points again, as a change of view may come after several
    // readings.
    if (AlternarModoVista())
        RecrearVistaConLinea(ventana, p1, p2, ConfiguracionActual.ModoReplanteo);
    dialogo->ReanudarLecturaEstado();
}

void CReplanteoComunEt::CambiarModoVistaDosLineas(CBrenzCAD* ventana, CDialogoBRENZO* dialogo, const Punto3D& p1,
                                                  const Punto3D& p2, const Punto3D& p3, const Punto3D& p4)
{
    if (cargandoMapa)
        return;
    dialogo->PausarLecturaEstado();
    if (AlternarModoVista())
        CrearVistaConDosLineas(ventana, p1, p2, p3, p4, ConfiguracionActual.ModoReplanteo);
    dialogo->ReanudarLecturaEstado();
}

// Drawing.

void CReplanteoComunEt::DibujarObjetivo(CBrenzCAD* ventana)
{
    // Publishes the new target before drawing and leaves the published measured point alone.
    CopiarPuntos(nullptr, puntoObjetivo);
    // The old target's layer is removed first, so that a single target stands on the map.
    if (TieneValor(puntoObjetivo)) {
        ventana->EliminarCapa(capaObjetivo.c_str());
        ventana->AnadirElemento(capaObjetivo.c_str(), new CObjetivoCAD(puntoObjetivo, ""));
        ventana->FijarDestinoObjetoMovil(puntoObjetivo);
    }
    ventana->FijarObjetoMovil(EstiloMarcador());
    ventana->Redibujar();
    // The station and the target with their markers whole, below the
    // dialog's texts; the step out keeps them there.
    if (TieneValor(puntoObjetivo))
        ventana->ZoomMarcadores(PuntoEstacion, puntoObjetivo);
    else
        ventana->ZoomExtension();
    ventana->ReducirZoomPaso();
}

void CReplanteoComunEt::MostrarNuevoObjetivo(CBrenzCAD* ventana, int modo)
{
    if (modo != MODO_VISTA_BURBUJA) {
        DibujarObjetivo(ventana);
        return;
    }
    // The circle and its ticks stand around the target: a new target needs
    // a new bubble, not a map fitted to the station.
    CopiarPuntos(nullptr, puntoObjetivo);
    // The order matters: the first call clears the layers, and the arrow's lines with them, so the
    // arrow has to be drawn after it.
    DibujarVistaNumerica(ventana);
    DibujarFlechaGuia(ventana);
}

// The measured point on the map: the marker moved and the
// view turned so that, towards the station, the instrument is up.
void CReplanteoComunEt::MoverMarcadorMedido(CBrenzCAD* ventana, int haciaEstacion, int girar)
{
    if (TieneValor(puntoMedido)) {
        // OlvidarMedido hid the marker, so the first reading after it has to set the style again
        // before the move can be seen.
        if (marcadorOculto) {
            ventana->FijarObjetoMovil(EstiloMarcador());
            marcadorOculto = false;
        }
        ventana->MoverObjetoMovil(puntoMedido, 0.0);
    }
    // Published even without a value, which tells readers that there is no measured point.
    CopiarPuntos(&puntoMedido, puntoObjetivo);
    if (girar && TieneValor(puntoMedido)) {
        // The two azimuths run along the same line in opposite directions; haciaEstacion chooses
        // whether the view is turned from the rod to the station or the other way round.
        const double rumbo = haciaEstacion ? CalcularAzimut(&puntoMedido, &PuntoEstacion)
                                           : CalcularAzimut(&PuntoEstacion, &puntoMedido);
        ventana->FijarRotacion(NormalizarAngulo(rumbo));
    }
}

void CReplanteoComunEt::DibujarMedido(CBrenzCAD* ventana, int modo, int haciaEstacion, int girar)
{
    if (modo == MODO_VISTA_BURBUJA) {
        // The options pop-up shows the last measured point in this view too.
        CopiarPuntos(&puntoMedido, puntoObjetivo);
        DibujarFlechaGuia(ventana);
        return;
    }
    if (modo != MODO_VISTA_MAPA)
        return;
    // While the user designates a point on the map it holds still: a turn
    // would move the point from under the finger, and a zoom would end the
    // designation.
    const bool designando = ventana->Modo() == MODO_INFORMACION;
    MoverMarcadorMedido(ventana, haciaEstacion, girar && !designando);
    if (designando || !TieneValor(puntoMedido) || !TieneValor(puntoObjetivo))
        return;
    // With equipment that supports RC2 the zoom is left as it is while both points are in view, so
    // the map does not rescale at each reading. With other equipment the zoom is adjusted on each
    // call that gets here.
    const bool ambosEnVista = ventana->PuntoEnVista(puntoObjetivo) && ventana->PuntoEnVista(puntoMedido);
    if (!(EquipoTieneSoportaRC2() && ambosEnVista))
        ZoomObjetivoMedido(ventana);
}

// Adjusts the zoom on every call and then steps out once. Both points are expected to have a value
// before it is called.
void CReplanteoComunEt::DibujarMedidoLinea(CBrenzCAD* ventana, int haciaEstacion, int girar)
{
    MoverMarcadorMedido(ventana, haciaEstacion, girar);
    ZoomObjetivoMedido(ventana);
    ventana->ReducirZoomPaso();
}

// The map turned towards the station shows the target and the rod with
// their markers whole. A rod on the target would zoom the map to a window of
// a few millimetres, where nothing can be told apart: the window then holds
// at least the bubble view's radius around the target.
void CReplanteoComunEt::ZoomObjetivoMedido(CBrenzCAD* ventana)
{
    const double r = radioZoom > 0.0 ? radioZoom : RADIO_MINIMO_VISTA;
    // The nearness is tested on each axis, so the area is a square and not a circle. With r = 2
    // and the target at (100, 100), a rod at (101.5, 99) is near and the window gets a half-width
    // of 2; one at (103, 100) is not, and 0 is passed.
    const bool cerca = std::fabs(puntoObjetivo.x - puntoMedido.x) < r && std::fabs(puntoObjetivo.y - puntoMedido.y) < r;
    ventana->ZoomMarcadores(puntoObjetivo, puntoMedido, cerca ? r : 0.0);
}

void CReplanteoComunEt::DibujarVistaNumerica(CBrenzCAD* ventana)
{
    // Returns before anything is cleared, so without a target the window keeps the view it had.
    if (!TieneValor(puntoObjetivo))
        return;
    EmpezarVista(ventana);
    // Has to come after EmpezarVista, which lowers the flag.
    vistaBurbuja = true;
    ventana->Regenerar();
    ventana->OcultarBrujula();
    ventana->OcultarObjetoMovil();
    ventana->QuitarDestinoObjetoMovil();
    ventana->FijarModoPorDefecto(0);
    ventana->FijarModo(0);
    ventana->DeshabilitarOpcionMenu(BMP_ZOOM_VENTANA);
    // The object itself travels as the callback's integer argument; ReducirZoom and AmpliarZoom
    // turn it back into a pointer.
    ventana->FijarCallbackOpcionMenu(BMP_REDUCIR_ZOOM, ReducirZoom, ventana, reinterpret_cast<std::intptr_t>(this));
    ventana->FijarCallbackOpcionMenu(BMP_AMPLIAR_ZOOM, AmpliarZoom, ventana, reinterpret_cast<std::intptr_t>(this));
    const double r = radioZoom;
    auto* circulo = new CCirculoCAD(puntoObjetivo, r);
    circulo->FijarColor(0);
    ventana->AnadirElemento(capaBurbuja.c_str(), circulo);
    Punto3D marcas[4][2];
    // The ticks are computed from the same centre and radius as the circle, so the two change size
    // together.
    CalcularMarcasBurbuja(puntoObjetivo, r, marcas);
    for (auto& marca : marcas) {
        auto* linea = new CLineaCAD(marca[0], marca[1]);
        linea->FijarColor(COLOR_GUIA);
        ventana->AnadirElemento(capaBurbuja.c_str(), linea);
    }
    ventana->AnadirElemento(capaObjetivo.c_str(), new CObjetivoCAD(puntoObjetivo, ""));
    ventana->Redibujar();
    // Fits the window to the bubble, which therefore fills it at whatever radius. The scale is
    // then changed through radioZoom, and the option to fit the view is disabled.
    ventana->ZoomExtension();
    ventana->DeshabilitarOpcionMenu(BMP_ZOOM_EXTENSION);
}

void CReplanteoComunEt::DibujarFlechaGuia(CBrenzCAD* ventana)
{
    // The arrow's lines are the only content that this class puts in the temporary layer, so
    // emptying it removes the former arrow and spares the circle and target.
    ventana->VaciarCapa(CAPA_TEMPORAL);
    ventana->OcultarObjetoMovil();
    ventana->QuitarDestinoObjetoMovil();
    // Before the first reading there is no rod to guide: an arrow towards a
    // point with no value would send the crew anywhere.
    if (TieneValor(puntoMedido) && TieneValor(puntoObjetivo)) {
        const FlechaGuia_t flecha = CalcularFlechaGuia(puntoObjetivo, puntoMedido, radioZoom);
        // Shows one of two things: inside the bubble the rod's marker at the computed position,
        // outside it the lines of the arrow. The marker was hidden above, so it does not remain
        // beside the arrow.
        if (flecha.dentro) {
            ventana->FijarObjetoMovil(MARCADOR_JALON);
            ventana->FijarDestinoObjetoMovil(puntoObjetivo);
            ventana->MoverObjetoMovil(flecha.marcador, 0.0);
        } else {
            for (const auto& linea : flecha.lineas)
                ventana->AnadirElemento(CAPA_TEMPORAL, LineaGuia(linea[0], linea[1]));
        }
    }
    ventana->Pintar();
    ventana->ZoomExtension();
}

void CReplanteoComunEt::OlvidarMedido(CBrenzCAD* ventana)
{
    puntoMedido = Punto3D{SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO};
    CopiarPuntos(&puntoMedido, puntoObjetivo);
    // Asks which view is really drawn and not which is configured: when AlternarModoVista cannot
    // store the new mode, the configuration has changed but the window has not.
    if (vistaBurbuja) {
        DibujarFlechaGuia(ventana);
        return;
    }
    ventana->OcultarObjetoMovil();
    // Remembered so that MoverMarcadorMedido brings the marker back with the next point that has a
    // value.
    marcadorOculto = true;
    ventana->Pintar();
}

namespace {

// The bubble view rebuilt at a new radius, under the dialog's lock as its
// tracking worker draws the arrow at the radius.
template <class F>
void CambiarRadioBurbuja(void* ventana, std::intptr_t objeto, F&& cambiar)
{
    auto* comun = reinterpret_cast<CReplanteoComunEt*>(objeto);
    // Stays without a mutex when the dialog has given none; otherwise the lock covers both the
    // change of radius and the redrawing until the function ends.
    std::unique_lock<std::recursive_mutex> bloqueo;
    if (comun->cerrojoGuia != nullptr)
        bloqueo = std::unique_lock<std::recursive_mutex>(*comun->cerrojoGuia);
    // The view is rebuilt only if the radius function reports a change, so a zoom that has no
    // effect leaves the drawing untouched.
    if (cambiar(&comun->radioZoom, ConfiguracionActual.DistMinima))
        comun->DibujarVistaNumerica(static_cast<CBrenzCAD*>(ventana));
}

} // namespace

// Static, as the menu calls it with plain arguments: the window, and the object registered by
// DibujarVistaNumerica.
void CReplanteoComunEt::AmpliarZoom(void* ventana, std::intptr_t objeto)
{
    CambiarRadioBurbuja(ventana, objeto, AmpliarRadioBurbuja);
}

void CReplanteoComunEt::ReducirZoom(void* ventana, std::intptr_t objeto)
{
    CambiarRadioBurbuja(ventana, objeto, ReducirRadioBurbuja);
}

// Dialog services.

void CReplanteoComunEt::CrearFuenteNegrita(int altura)
{
    // Releases the previous font first, so the method can be called again with another height.
    fuenteNegrita.DeleteObject();
    fuenteNegrita.CreateFont(altura, 0, 0, 0, PESO_NEGRITA, 0, 0, 0, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, FAMILIA_PROPORCIONAL, "Arial");
}

namespace {

// The touch in the drawing window's own coordinates, when it falls on it.
// The stake-out windows stand at the left edge just below the title bar,
// where this is the touch moved 22 pixels up; a window placed elsewhere
// (the section vertices' one stands lower) is met where it stands.
bool PuntoEnVentana(CPoint punto, CBrenzCAD* ventana, CPoint* movido)
{
    if (ventana->GetSafeHwnd() == nullptr)
        return false;
    // The window's rectangle comes in screen coordinates and the touch in the dialog's, so the
    // rectangle is converted before subtracting. For a window at (0, 22), a touch at (50, 100)
    // becomes (50, 78).
    CRect rect;
    ventana->GetWindowRect(&rect);
    if (CWnd* dialogo = ventana->GetParent())
        dialogo->ScreenToClient(&rect);
    else
        rect.SetRect(0, DESPLAZAMIENTO_RATON, 0, DESPLAZAMIENTO_RATON);
    *movido = CPoint(punto.x - rect.left, punto.y - rect.top);
    CRect cliente;
    ventana->GetClientRect(&cliente);
    // The client rectangle starts at (0, 0), and PtInRect leaves out its right and bottom edges.
    return cliente.PtInRect(*movido) != FALSE;
}

} // namespace

void CReplanteoComunEt::PulsarRaton(UINT flags, CPoint punto, CBrenzCAD* ventana)
{
    CPoint movido;
    if (PuntoEnVentana(punto, ventana, &movido))
        ventana->ReenviarBotonPulsado(flags, movido.x, movido.y);
}

void CReplanteoComunEt::SoltarRaton(UINT flags, CPoint punto, CBrenzCAD* ventana)
{
    CPoint movido;
    if (PuntoEnVentana(punto, ventana, &movido))
        ventana->ReenviarBotonSoltado(flags, movido.x, movido.y);
}

void CReplanteoComunEt::TextoDiferenciaCota(std::string& texto, double aMedido, double bMedido, double aProyecto,
                                           double bProyecto, double lado)
{
    if (aMedido == SIN_VALOR_REPLANTEO) {
        texto = LeeMensaje(2, 9, 125);
        return;
    }
    // Positive when the measured point lies below the design. With 101.20 designed and 101.00
    // measured, delta is 0.20 and message 270 is used; a negative or zero delta takes the other
    // message with its magnitude.
    const double delta = aProyecto - aMedido;
    texto = delta > 0 ? FormatearMensaje(2, 9, 270, delta) : FormatearMensaje(2, 10, 1, std::fabs(delta));
    // With a side given, the text so far is wrapped in a second message together with the b
    // difference. Values of lado up to and including 200 take message 7, larger ones message 8.
    if (lado != SIN_LADO_REPLANTEO)
        texto = FormatearMensaje(2, 11, lado <= 200.0 ? 7 : 8, texto, std::fabs(bProyecto - bMedido));
}

// Here a is the design elevation and b the measured one. When either has no value both texts are
// the same, with asterisks for what is unknown, and resultado is not touched.
void CReplanteoComunEt::TextoCabezasPies(std::string& texto1, std::string& texto2, double a, double b,
                                         double tolerancia, int* resultado)
{
    const std::string proyecto = LeeMensaje(2, 9, 221), medido = LeeMensaje(2, 9, 121),
                      desnivel = LeeMensaje(2, 9, 47);
    if (a == SIN_VALOR_REPLANTEO) {
        texto1 = texto2 = FormatearTexto("%s * %s %0.3lf %s *", proyecto.c_str(), medido.c_str(), b, desnivel.c_str());
        return;
    }
    if (b == SIN_VALOR_REPLANTEO) {
        texto1 = texto2 = FormatearTexto("%s %0.3lf    %s *", proyecto.c_str(), a, desnivel.c_str());
        return;
    }
    if (EquipoTieneSoportaRC2())
        texto1 = FormatearTexto("%s %0.3lf %s %0.3lf", proyecto.c_str(), a, desnivel.c_str(), b - a);
    else
        texto1 = FormatearTexto("%s %0.3lf %s %0.3lf %s %0.3lf", proyecto.c_str(), a, medido.c_str(), b,
                           desnivel.c_str(), b - a);
    const double diferencia = std::fabs(b - a);
    // Sets resultado but does not clear it, so the caller must start it at 0; a 1 that is already
    // there keeps the "Z Sit" note. The comparison is strict: with a = 100.000, b = 100.030 and a
    // tolerance of 0.050 the point is in place, while a difference equal to the tolerance is not
    // accepted.
    if (tolerancia > diferencia)
        *resultado = 1;
    const std::string nota =
        *resultado ? std::string("Z Sit")
                   : FormatearTexto("%s %0.3lf", LeeMensaje(2, 9, b > a ? 122 : 123), diferencia);
    texto2 = FormatearTexto("%s %0.3lf    %s", proyecto.c_str(), a, nota.c_str());
}

// Finds the box around three points with y growing upwards, so the top is the largest y. For (1,
// 5), (4, 2) and (3, 7) the corners are (1, 7) and (4, 2), both with elevation 0.
void EsquinasEnvolventes(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3, Punto3D* superiorIzquierda,
                         Punto3D* inferiorDerecha)
{
    *superiorIzquierda = {std::min({p1.x, p2.x, p3.x}), std::max({p1.y, p2.y, p3.y}), 0.0};
    *inferiorDerecha = {std::max({p1.x, p2.x, p3.x}), std::min({p1.y, p2.y, p3.y}), 0.0};
}

double CReplanteoComunEt::BuscarCotaRasante(double pkActual, double pkAnterior, int sentido)
{
    // With neither sections nor an interval to step by, the chainage is returned unchanged.
    if (pasoPorTransversales == 0 && intervaloPk <= 0.0)
        return pkActual;
    // A chainage that differs from the previous one has just been changed, so it is taken as
    // given: with 35.5 now and 20 before, 35.5 comes back. Only an unchanged one moves along
    // listaPk, forwards if sentido is 1 and backwards otherwise.
    if (std::fabs(pkActual - pkAnterior) > TOLERANCIA_PK)
        return pkActual;
    return sentido == 1 ? SiguienteValorVector(listaPk, pkActual) : AnteriorValorVector(listaPk, pkActual);
}

// The offset and section-code entries.

int CReplanteoComunEt::PedirDesplazamiento(double* valor, CDialogoBRENZO* dialogo)
{
    // Instrument reading is paused while the entry is open, and resumed below whether it is
    // accepted or cancelled.
    if (dialogo != nullptr)
        dialogo->PausarLecturaEstado();
    CDesplamientoDlg entrada(dialogo);
    CopiarTexto(entrada.titulo, LeeMensaje(2, 10, 41), sizeof entrada.titulo - 1);
    CopiarTexto(entrada.etiqueta, LeeMensaje(2, 10, 42), sizeof entrada.etiqueta - 1);
    CopiarTexto(entrada.valor, FormatearTexto("%0.3lf", *valor), sizeof entrada.valor - 1);
    entrada.modo = MODO_DESPLAZAMIENTO;
    // The entry needs the chainage and the sections to decide whether a point can be picked on the
    // drawing.
    entrada.pk = pk;
    entrada.transversales = transversales;
    int resultado = 0;
    // The caller's value is handed over for writing only after IDOK with some text, so cancelling
    // keeps the former offset.
    if (entrada.DoModal() == IDOK && entrada.valor[0] != '\0' && EsReal(entrada.valor, valor))
        resultado = 1;
    if (dialogo != nullptr)
        dialogo->ReanudarLecturaEstado();
    return resultado;
}

int CReplanteoComunEt::PedirCodigoSeccion(char* codigo, int* lado, CDialogoBRENZO* dialogo)
{
    if (dialogo != nullptr)
        dialogo->PausarLecturaEstado();
    CDesplamientoDlg entrada(dialogo);
    CopiarTexto(entrada.titulo, LeeMensaje(2, 10, 40), sizeof entrada.titulo - 1);
    CopiarTexto(entrada.etiqueta, LeeMensaje(2, 2, 86), sizeof entrada.etiqueta - 1);
    CopiarTexto(entrada.valor, codigo, sizeof entrada.valor - 1);
    entrada.modo = MODO_CODIGO_SECCION;
    // The side goes in with its present value, so a code typed without picking a point keeps it.
    entrada.lado = *lado;
    entrada.pk = pk;
    entrada.transversales = transversales;
    int resultado = 0;
    if (entrada.DoModal() == IDOK && entrada.valor[0] != '\0') {
        // Up to 255 characters are copied, so the caller's buffer must have room for 256.
        CopiarTexto(codigo, entrada.valor, 255);
        *lado = entrada.lado;
        resultado = 1;
    }
    if (dialogo != nullptr)
        dialogo->ReanudarLecturaEstado();
    return resultado;
}

// The options pop-up's actions.

void PedirAlturaJalon(CDialogoBRENZO* dialogo)
{
    // Returns before the pause, so there is nothing to resume on this path.
    if (ConfiguracionActual.lecturaConPrisma == 0) {
        MensajeAviso(2, 10, 37);
        return;
    }
    dialogo->PausarLecturaEstado();
    CJalonDlg jalon;
    CWnd* linea = dialogo->GetDlgItem(IDC_LINEA_ESTACION);
    // The station line is refreshed only after accepting, and only in dialogs that have that
    // control.
    if (jalon.DoModal() == IDOK && linea != nullptr)
        MostrarInfoEstacion(linea);
    dialogo->ReanudarLecturaEstado();
}

void PedirPrecisionLectura(CDialogoBRENZO* dialogo)
{
    dialogo->PausarLecturaEstado();
    CPrecisionDlg precision;
    precision.DoModal();
    dialogo->ReanudarLecturaEstado();
}

// Shows nothing when a coordinate has no value, as before the first reading.
void MostrarCoordenadasMedidas(const Punto3D& punto) { MostrarCoordenadas(punto); }

void MostrarCoordenadasObjetivo(const Punto3D& punto) { MostrarCoordenadas(punto); }
