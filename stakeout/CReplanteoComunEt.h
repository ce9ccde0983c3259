#pragma once
// What every stake-out dialog shares: the measured and the design point, the
// road dialogs' chainage stepping, and the graphic guidance on the dialog's
// drawing window, either a map of the project with the design point and the
// rod's marker (ModoReplanteo 4096) or a circle centred on the design point
// with a guidance arrow (ModoReplanteo 4, the bubble view). A stake-out dialog
// derives from this first, then from CDialogoBRENZO. The map shows the
// project's data as the project-data loader draws it everywhere.
//
// The drawing window's on-screen menu holds the standard options and the
// dialog's own (view toggle, previous and next target, designation); a touch
// on the map is forwarded to the window, which runs the dialog's options
// once the touch has been handled.
//
// Threads: the measuring dialogs' tracking callbacks draw the measured point
// from the status line's worker; the drawing window locks itself, and the
// dialog keeps its own readings apart from the user-interface thread. A
// dialog that draws under a lock of its own names it in `cerrojoGuia`, and
// the bubble view's zoom options take it too.
#include <cstdint>
#include <mutex>
#include <string>

#include "app/Vector.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CBrenzCAD.h"
#include "geometria/Punto3D.h"
#include "platform/Gdi.h"
#include "road/Transversal.h"

class CDialogoBRENZO;

// A coordinate, height or chainage of this value has none.
constexpr double SIN_VALOR_REPLANTEO = -99999999.0;

// ModoReplanteo: the map view and the bubble view.
constexpr int MODO_VISTA_MAPA = 4096;
constexpr int MODO_VISTA_BURBUJA = 4;

// Bitmaps of the stake-out's own drawing-window options (normal / pressed).
constexpr int BMP_MODO_VISTA = 515;
constexpr int BMP_MODO_VISTA_PULSADO = 516;
constexpr int BMP_OBJETIVO_ANTERIOR = 669;
constexpr int BMP_OBJETIVO_ANTERIOR_PULSADO = 668;
constexpr int BMP_OBJETIVO_SIGUIENTE = 667;
constexpr int BMP_OBJETIVO_SIGUIENTE_PULSADO = 666;
constexpr int BMP_DESIGNAR_OBJETIVO = 518;
constexpr int BMP_DESIGNAR_OBJETIVO_PULSADO = 519;

// The guidance lines: blue, two pixels wide.
constexpr COLORREF COLOR_GUIA = 0x00FF0000;
constexpr int GROSOR_GUIA = 2;

// The side angle that means no side in TextoDiferenciaCota.
constexpr double SIN_LADO_REPLANTEO = 100000000.0;

// The last measured point and the current design point of the stake-out
// dialog that drew last, for the options pop-up; read them with
// PuntosReplanteo, as a tracking worker may be writing them.
extern Punto3D PuntoMedidoReplanteo;
extern Punto3D PuntoObjetivoReplanteo;
void PuntosReplanteo(Punto3D* medido, Punto3D* objetivo);

// A stake-out dialog's own option on its drawing window's menu (after the
// standard ones): not a toggle, its callback given the window as owner and
// the dialog as argument, run once the touch has been handled.
void AnadirOpcionReplanteo(CBrenzCAD* ventana, int normal, int pulsado, FuncionMenuCAD funcion, void* dialogo);

class CReplanteoComunEt {
public:
    CReplanteoComunEt();
    ~CReplanteoComunEt();
    CReplanteoComunEt(const CReplanteoComunEt&) = delete;
    CReplanteoComunEt& operator=(const CReplanteoComunEt&) = delete;

    // Views. Modes other than 4096 and 4 build nothing in CrearVista; the
    // line views build the bubble view for any mode but 4096.
    void CrearVista(CBrenzCAD* ventana, int modo);
    void CrearVistaConLinea(CBrenzCAD* ventana, const Punto3D& p1, const Punto3D& p2, int modo);
    void RecrearVistaConLinea(CBrenzCAD* ventana, const Punto3D& p1, const Punto3D& p2, int modo);
    void CrearVistaConDosLineas(CBrenzCAD* ventana, const Punto3D& p1, const Punto3D& p2, const Punto3D& p3,
                                const Punto3D& p4, int modo);
    // The first map of the crossing of two lines (extremos: P1, P2, P3, P4):
    // the cartography, shapefiles, WMS image, points and bases, and both
    // lines; unlike the line views it hides no points.
    void CrearMapaInterseccion(CBrenzCAD* ventana, const Punto3D* extremos);
    // The view toggle of the point stake-out: ModoReplanteo switched, stored
    // and the view rebuilt, with the dialog's polling paused around it and
    // its tracking started again when it was on. The toggles do nothing
    // while a map is loading the project.
    void CambiarModoVista(CBrenzCAD* ventana, CDialogoBRENZO* dialogo);
    // The same for the line stake-outs, with their design lines; tracking is
    // not started again.
    void CambiarModoVistaLinea(CBrenzCAD* ventana, CDialogoBRENZO* dialogo, const Punto3D& p1, const Punto3D& p2);
    void CambiarModoVistaDosLineas(CBrenzCAD* ventana, CDialogoBRENZO* dialogo, const Punto3D& p1,
                                   const Punto3D& p2, const Punto3D& p3, const Punto3D& p4);

    // Drawing.
    void DibujarObjetivo(CBrenzCAD* ventana);
    // After a change of target: DibujarObjetivo on the map; the bubble view
    // is built again around the new target.
    void MostrarNuevoObjetivo(CBrenzCAD* ventana, int modo);
    // On the map the marker moves; the view turns and zooms to the rod and
    // the target unless the user is designating a point on the map.
    void DibujarMedido(CBrenzCAD* ventana, int modo, int haciaEstacion, int girar);
    void DibujarMedidoLinea(CBrenzCAD* ventana, int haciaEstacion, int girar);
    void DibujarVistaNumerica(CBrenzCAD* ventana);
    void DibujarFlechaGuia(CBrenzCAD* ventana);
    // A reading that must no longer be followed: the measured point goes,
    // and with it the rod's marker on the map or the bubble view's arrow;
    // the next reading shows them again.
    void OlvidarMedido(CBrenzCAD* ventana);
    // The bubble view's zoom options: the window and this object.
    static void AmpliarZoom(void* ventana, std::intptr_t objeto);
    static void ReducirZoom(void* ventana, std::intptr_t objeto);

    // Dialog services.
    void CrearFuenteNegrita(int altura);
    CFont* FuenteNegrita() { return &fuenteNegrita; }
    // A touch in dialog client coordinates, forwarded in the window's own
    // coordinates when it falls on the drawing window (22 pixels up for the
    // windows placed below the title bar).
    void PulsarRaton(UINT flags, CPoint punto, CBrenzCAD* ventana);
    void SoltarRaton(UINT flags, CPoint punto, CBrenzCAD* ventana);
    // The road dialogs' height line: A measured has none: (EST 9,125);
    // otherwise the difference of A, and of B beside it unless `lado` is
    // SIN_LADO_REPLANTEO (left up to 200 gon, right beyond).
    void TextoDiferenciaCota(std::string& texto, double aMedido, double bMedido, double aProyecto,
                             double bProyecto, double lado);
    // Slope heads and feet: the design height A against the measured B, a
    // line with both and their difference and a line with A and the cut or
    // fill (or "Z Sit" when A and B differ by less than the tolerance,
    // which sets *resultado to 1; otherwise it is left as it was). A height
    // with no value shows as "*".
    void TextoCabezasPies(std::string& texto1, std::string& texto2, double a, double b, double tolerancia,
                          int* resultado);
    // The road dialogs' next (1) or previous chainage of the list, when the
    // chainage has not moved from the previous one.
    double BuscarCotaRasante(double pk, double pkAnterior, int sentido);
    // The offset, or the code of a point of the current section (`codigo`
    // holds 256 characters) with its side (1 right or the axis, 0 left),
    // typed or picked on the section at `pk`, with the dialog's polling
    // paused meanwhile. 1 when the user gave one; otherwise 0 and the
    // values stay as they were.
    int PedirDesplazamiento(double* valor, CDialogoBRENZO* dialogo);
    int PedirCodigoSeccion(char* codigo, int* lado, CDialogoBRENZO* dialogo);

    CFont fuenteNegrita;
    Punto3D puntoMedido{SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO};
    Punto3D puntoObjetivo{SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO, SIN_VALOR_REPLANTEO};
    int pedirCodigo = 0;
    // Road dialogs.
    VectorOrdenable<double> listaPk{128};
    int pasoPorTransversales = 0;
    int pasoPorRasante = 0;
    double intervaloPk = 0.0;
    Transversal transversales;
    double desplazamiento = 0.0;
    double pk = 0.0;
    char codigoSeccion[256] = {};
    // The bubble view's radius, metres.
    double radioZoom = 0.0;
    // Pixels at the top of the map that the dialog covers with its own
    // texts: the map keeps the station and a new target, and after a
    // measurement the target and the rod, below.
    int franjaTextosMapa = 0;
    // The dialog's lock around its drawing, when it has one.
    std::recursive_mutex* cerrojoGuia = nullptr;

private:
    // The first steps of every view: all layers gone, the status layer empty and hidden.
    void EmpezarVista(CBrenzCAD* ventana);
    int AlternarModoVista();
    void CrearMapa(CBrenzCAD* ventana, const int* contenidos, int n);
    void CrearVistaBurbuja(CBrenzCAD* ventana);
    void AnadirLineasGuia(CBrenzCAD* ventana, const Punto3D* extremos, int lineas);
    void CrearMapaConLineas(CBrenzCAD* ventana, const Punto3D* extremos, int lineas, int dibujarPuntos);
    void MoverMarcadorMedido(CBrenzCAD* ventana, int haciaEstacion, int girar);
    void ZoomObjetivoMedido(CBrenzCAD* ventana);

    // Catalogue layer names, read once on the interface thread.
    std::string capaObjetivo;
    std::string capaBurbuja;
    // While a map loads the project, the loader's notice runs a loop of its
    // own, in which a map option already queued would build a second view
    // over the one being loaded.
    bool cargandoMapa = false;
    // The view on the window is the bubble view, not a map.
    bool vistaBurbuja = false;
    // OlvidarMedido hid the map's rod marker.
    bool marcadorOculto = false;
};

// The upper-left (smallest X, largest Y) and lower-right (largest X,
// smallest Y) corners of the box around three points, at height 0.
void EsquinasEnvolventes(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3, Punto3D* superiorIzquierda,
                         Punto3D* inferiorDerecha);

// The options pop-up's actions.
// The pole height (prism mode only, else the warning (EST 10,37)); the
// station line 1377 shows the new height.
void PedirAlturaJalon(CDialogoBRENZO* dialogo);
void PedirPrecisionLectura(CDialogoBRENZO* dialogo);
// The point in the coordinates window; nothing when a coordinate has no value.
void MostrarCoordenadasMedidas(const Punto3D& punto);
void MostrarCoordenadasObjetivo(const Punto3D& punto);
