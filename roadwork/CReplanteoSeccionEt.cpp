/*
 * Turns a reading of the rod into a chainage, an offset and a point on a drawn cross section, for
 * dialogs that derive from this one. A reading comes either directly from Medir or from the poller
 * through LecturaEstado, and both ways meet in LecturaRecibida, which runs the derived dialog's
 * ProcesarLectura. That method is expected to call SituarLectura, which needs the alignment loaded
 * by CargarEje, and to draw with DibujarPerfil. The shared state is puntoMedido, whose "no value"
 * mark tells the drawing and the tracking whether there is a rod at all.
 */
#include "roadwork/CReplanteoSeccionEt.h"

#include <algorithm>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "cad/CLineaCAD.h"
#include "cad/CPuntoCAD.h"
#include "calc/ReduccionObservaciones.h"
#include "instrument/Equipo.h"
#include "platform/Clock.h"
#include "road/PkDesplazamiento.h"
#include "roadwork/TablasCarretera.h"
#include "stakeout/EstiloPantallasReplanteo.h"
#include "stakeout/MenuOpcionesEquipo.h"
#include "stakeout/PasosReplanteo.h"

namespace {

constexpr int BMP_GRABAR_SECCION = 306;
constexpr int BMP_MEDIR_SECCION[3] = {672, 670, 671};
constexpr int BMP_MEDIR_REMOTO_SECCION = 594;

} // namespace

// Testing x alone is enough because SIN_PUNTO_SECCION sets all three coordinates together, and the
// exact comparison holds because the mark is assigned, never computed.
bool HayPuntoSeccion(const Punto3D& p) { return p.x != SIN_VALOR_REPLANTEO; }

CReplanteoSeccionEt::CReplanteoSeccionEt(UINT plantilla, CWnd* padre) : DialogoReplanteoEt(plantilla, padre)
{
    FijarPantallaCompleta(1);
    puntoMedido = SIN_PUNTO_SECCION;
    puntoObjetivo = Punto3D{};
}

CReplanteoSeccionEt::~CReplanteoSeccionEt()
{
    // Also covers a dialog that ends without going through OnCancel, for instance when its data
    // fail to load.
    CerrarSeguimiento(this, seguidor);
}

void CReplanteoSeccionEt::CargarBitmapsBotones()
{
    botonGrabar.LoadBitmaps(BMP_GRABAR_SECCION, 0, BMP_GRABAR_SECCION);
    if (EquipoTieneSoportaRC2())
        botonMedir.LoadBitmaps(BMP_MEDIR_REMOTO_SECCION, 0, BMP_MEDIR_REMOTO_SECCION);
    else
        botonMedir.LoadBitmaps(BMP_MEDIR_SECCION[0], BMP_MEDIR_SECCION[1], BMP_MEDIR_SECCION[2]);
}

// Runs the base's OnInitDialog itself, as its last step, so a derived dialog calls this first in
// its own OnInitDialog and does not call the base's again.
void CReplanteoSeccionEt::IniciarDialogo(const char* titulo, int idLinea, int x, int y, int ancho, int alto)
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    FijarTitulo(titulo);
    AnadirBotonTitulo(MenuOpcionesEquipo, static_cast<CDialogoBRENZO*>(this), 0);
    ActivarEstadoEquipo(idLinea);
    cad.FijarPosicionVentana(x, y);
    cad.FijarTamanoVentana(ancho, alto);
    CDialogoBRENZO::OnInitDialog();
}

void CReplanteoSeccionEt::PrepararVista(CBrenzCAD* ventana, CDialogoBRENZO*)
{
    // The layer is looked up by its name in the message table, so that text and the layer's name
    // must agree.
    ventana->FijarVisibilidadCapa(LeeMensaje(0, 4, 141), false);
    ventana->CrearMenuPrincipal();
    ventana->MostrarMenu();
    ventana->Regenerar();
    RedibujarSeccion();
}

void CReplanteoSeccionEt::VistaInicial()
{
    PausarLecturaEstado();
    // Noted before the drawing starts, so that tracking can be started again afterwards, before
    // polling resumes.
    const bool tracking = m_linea->trackingActivo.load() != 0;
    Sleep(MS_ANTES_DE_VISTA);
    // While this is set OnCancel returns at once, so the window cannot be closed in the middle of
    // the drawing.
    ocupado = 1;
    PrepararVista(&cad, this);
    cad.ZoomExtension();
    ocupado = 0;
    if (tracking)
        IniciarTracking();
    ReanudarLecturaEstado();
}

void CReplanteoSeccionEt::Medir()
{
    if (!OrientacionParaMedir())
        return;
    MedidaPedida();
    // A remote instrument only starts its search here; no reading is waited for, and the result
    // arrives later through LecturaEstado.
    if (EquipoTieneSoportaRC2()) {
        BuscarPrisma(IniciarBusquedaPrisma);
        return;
    }
    UpdateData(TRUE);
    double lectura[3] = {0.0, 0.0, 0.0};
    if (LeerLecturaNueva(lectura, ConfiguracionActual.modoAltaPrecision))
        LecturaRecibida(lectura[0], lectura[1], lectura[2]);
    else
        LecturaFallida();
}

void CReplanteoSeccionEt::LecturaEstado(void* contexto)
{
    // A void pointer carries no type, so whoever registers this callback must pass the dialog
    // converted to CReplanteoSeccionEt*, not to its own class.
    auto* dlg = static_cast<CReplanteoSeccionEt*>(contexto);
    const LecturaDelCiclo lectura(*dlg, dlg->lecturasSoloConTracking != 0);
    if (!lectura)
        return;
    dlg->SeguirCiclo(
        lectura, [dlg](double d, double hz, double v) { dlg->LecturaRecibida(d, hz, v); },
        [dlg] { return HayPuntoSeccion(dlg->puntoMedido); });
}

void CReplanteoSeccionEt::LecturaRecibida(double distancia, double horizontal, double vertical)
{
    // A reading that arrives while tracking is being stopped is dropped, so it cannot alter a
    // dialog that is closing.
    if (seguidor.Parando())
        return;
    recepcion.Procesar([&] { ProcesarLectura(distancia, horizontal, vertical); });
}

int CReplanteoSeccionEt::CargarEje(const int mensajeLectura[2])
{
    if (!CargarEjeCarretera(eje, &numEje, mensajeLectura))
        return 0;
    // The index describes the contents of `eje`, so it has to be rebuilt after every load and
    // before SituarLectura searches with it.
    indiceEje.Construir(numEje, eje.data());
    return 1;
}

int CReplanteoSeccionEt::CargarRasante(const int mensajeLectura[2], const int* mensajeProyecto)
{
    return CargarRasanteCarretera(rasante, &numRasante, mensajeLectura, mensajeProyecto);
}

int CReplanteoSeccionEt::SituarLectura(double distancia, double horizontal, double vertical,
                                       const int mensajeCoordenadas[2], const int mensajeEje[2])
{
    Punto3D medido{};
    if (!CalcularCoordenadasPolares(&medido, distancia, horizontal, vertical, &PuntoEstacion, AlturaAparato,
                                    AlturaPrisma, CorreccionOrientacion, FactorEscala)) {
        MensajeErrorLectura(2, mensajeCoordenadas[0], mensajeCoordenadas[1]);
        LecturaFallida();
        return 0;
    }
    // Stored before the alignment is searched and withdrawn below if that fails. pkMedido and
    // desplazamientoMedido change only on success, so after a failure they still hold the previous
    // reading's values.
    puntoMedido = medido;
    Eje_t pie{};
    double desplazamiento = 0.0;
    if (!CalcularPkDesplazamientoEnEje(&medido, numEje, eje.data(), &pie, &desplazamiento, 1, 1, &indiceEje)) {
        // Off the alignment the rod has no chainage: it is no measurement,
        // so it cannot be recorded with the last one's chainage and offset.
        puntoMedido = SIN_PUNTO_SECCION;
        MensajeErrorLectura(2, mensajeEje[0], mensajeEje[1]);
        LecturaFallida();
        return 0;
    }
    pkMedido = pie.pk;
    desplazamientoMedido = desplazamiento;
    return 1;
}

// Only adds to the layer, so the caller removes the previous section first. Offsets are drawn as x
// and elevations as y; n points give n - 1 segments.
void CReplanteoSeccionEt::DibujarPerfil(const Vector<double>& desplazamientos, const Vector<double>& cotas,
                                        double altoEje, double desplazamientoMedido)
{
    const int n = desplazamientos.NumElementos();
    double suma = 0.0;
    for (int i = 0; i < n; ++i) {
        suma += cotas[i];
        if (i + 1 < n) {
            auto* linea = new CLineaCAD(Punto3D{desplazamientos[i], cotas[i], 0.0},
                                        Punto3D{desplazamientos[i + 1], cotas[i + 1], 0.0});
            linea->FijarColor(COLOR_SECCION_AZUL)->FijarGrosor(GROSOR_SECCION);
            cad.AnadirElemento(capaSeccion.c_str(), linea);
        }
    }
    // Offsets -5, 0, 5 with elevations 100, 101, 102 give a mean of 101, and an altoEje of 5 draws
    // the axis from 98.5 to 103.5. The test on n avoids dividing by zero for an empty profile.
    const double media = n > 0 ? suma / n : 0.0;
    auto* eje = new CLineaCAD(Punto3D{0.0, media - altoEje / 2, 0.0}, Punto3D{0.0, media + altoEje / 2, 0.0});
    eje->FijarColor(0)->FijarGrosor(GROSOR_SECCION);
    cad.AnadirElemento(capaSeccion.c_str(), eje);
    if (HayPuntoSeccion(puntoMedido)) {
        auto* medido = new CPuntoCAD(Punto3D{desplazamientoMedido, puntoMedido.z, 0.0}, "Medido", "");
        medido->FijarSimbolo(SIMBOLO_ASPA)->FijarTamano(TAMANO_MEDIDO);
        cad.AnadirElemento(capaSeccion.c_str(), medido);
    }
    cad.Redibujar();
}

// Closing: not while the first view is being drawn.

void CReplanteoSeccionEt::OnCancel()
{
    if (ocupado)
        return;
    // Tracking stops before the base closes the dialog, because the poller's callback holds a
    // pointer to it.
    DetenerSeguimiento(this, seguidor);
    CDialogoBRENZO::OnCancel();
}

