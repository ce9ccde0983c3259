#pragma once
// "Replanteo de Puntos": design points staked out one after another. The
// instrument is aimed at the design point, each reading of the rod is reduced
// from the station and compared with it (across the line of sight, along it
// and in height), the crew is guided by texts, a sound and the drawing, and
// the staked point is recorded in the results file and, on request, in the
// field book. The caller gives the target or the target list with one of the
// Fijar... operations, then runs it modally; it always ends through OK.
//
// Threads: with a remote-controlled instrument, or one that tracks, the
// readings arrive through ActualizarSeguimiento on the status line's worker,
// which hands each to the interface thread; there it is reduced, compared
// and drawn. The follower (`seguidor`) counts the callbacks in flight;
// closing waits for them without polling.
#include <atomic>
#include <mutex>

#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/CBrenzCAD.h"
#include "data/FicheroPuntos.h"
#include "data/PuntosCompactos.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "stakeout/EstiloPantallasReplanteo.h"
#include "stakeout/CReplanteoComunEt.h"
#include "stakeout/ComparacionReplanteo.h"
#include "stakeout/ObjetivosReplanteo.h"
#include "stakeout/DialogoReplanteoEt.h"
#include "stakeout/LecturasGrabadas.h"

constexpr int IDD_REPLANTEO_PUNTOS = 560;
constexpr int IDC_RP_MEDIR = 1144;
constexpr int IDC_RP_GRABAR = 1143;
constexpr int IDC_RP_NOMBRE = 1136;
constexpr int IDC_RP_ETIQUETA_NOMBRE = 1111;
constexpr int IDC_RP_CAD = 1199;
constexpr int IDC_RP_LINEA = 1710;
constexpr int IDC_RP_GUIA = 1807;
constexpr int IDC_RP_COTA = 1808;
constexpr int IDC_RP_ESTACION = 1377;
constexpr int IDC_RP_DATOS = 1341;
constexpr int IDC_RP_DIFERENCIAS = 1342;
// Kept from an older layout, hidden; they do nothing.
constexpr int IDC_RP_D = 1015;
constexpr int IDC_RP_RADIO = 1740;
constexpr int IDC_RP_RADIO2 = 1741;

// Where the drawing window stands: from the left edge, just below the title
// bar, so that a touch moved up 22 pixels falls on its own coordinates.
constexpr int CAD_RP_X = 0;
constexpr int CAD_RP_Y = 22;
constexpr int CAD_RP_ANCHO = 198;
constexpr int CAD_RP_ALTO = 258;

class CReplanteoPuntosEtDlg : public DialogoReplanteoEt {
public:
    explicit CReplanteoPuntosEtDlg(CWnd* padre = nullptr);
    ~CReplanteoPuntosEtDlg() override;

    // Targets, given before DoModal.
    void ReiniciarObjetivos(int pedirCodigo);
    void FijarObjetivosLista(int modo, int primero, int ultimo, int paso, const char* codigo, int pedirCodigo);
    void FijarObjetivoCoordenadas(int modo, double x, double y, double z, int pedirCodigo);
    void FijarObjetivoNombrado(int modo, const char* texto, double x, double y, double z, int pedirCodigo);

    BOOL OnInitDialog() override;

    void Medir() override;
    void Grabar();
    void ApuntarObjetivo();
    void CompararConObjetivo();
    void MostrarDatosObjetivo();
    void MostrarDiferencias();
    void ObjetivoAnterior() { CambiarObjetivo(-1); }
    void ObjetivoSiguiente() { CambiarObjetivo(1); }
    int IndiceAnterior() const;
    int IndiceSiguiente() const;

    // The drawing window's own options (window, this dialog): the view
    // toggle, the previous and the next target of the list, and the target
    // designated on the map (a first press starts designating, the next one
    // takes the point or vertex designated).
    static void OpcionModoVista(void* ventana, std::intptr_t dialogo);
    static void MenuObjetivoAnterior(void* ventana, std::intptr_t dialogo);
    static void MenuObjetivoSiguiente(void* ventana, std::intptr_t dialogo);
    static void MenuDesignarObjetivo(void* ventana, std::intptr_t dialogo);
    // Run by the status line after every poll cycle (remote mode, tracking).
    static void ActualizarSeguimiento(void* dialogo);

    CBrenzCAD& Ventana() { return cad; }
    const char* NombreObjetivo() const { return nombreObjetivo; }
    int IndiceActual() const { return indiceActual; }

protected:
    CBrenzCAD* VentanaReplanteo() override { return &cad; }
    bool Ocupado() const override { return vistaOcupada != 0; }
    CWnd* FocoAntesDeMedir() override { return &botonGrabar; }
    void OlvidarGuia() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCambioNombre();
    void CambiarNombreObjetivo();
    // The name typed into the target field and not yet taken: NOMBRE_NUEVO
    // when it names another point, now the target; NOMBRE_RECHAZADO after
    // its error box, the target's name back in the field; NOMBRE_SIN_CAMBIO
    // when nothing was typed or it names the target.
    enum { NOMBRE_RECHAZADO = -1, NOMBRE_SIN_CAMBIO = 0, NOMBRE_NUEVO = 1 };
    int TomarNombreTecleado();

    // The reading at hand: the measured point, the reading behind it and the
    // design point with its distance and direction, as one copy.
    struct Lectura {
        Punto3D medido;
        Punto3D objetivo;
        double distancia, horizontal, vertical;
        double distanciaObjetivo, direccionObjetivo;
        int medida;  // a reading of the rod for the present target
        int numero;  // which reading (LecturasGrabadas)
    };
    Lectura LecturaActual();
    // A reading reduced from the station becomes the measured point.
    void TomarLectura(const Punto3D& medido, double distancia, double horizontal, double vertical);
    // A polled reading of the rod, on the interface thread.
    void SeguirLectura(double distancia, double horizontal, double vertical);
    // `atendido`: the user measured, so boxes may be shown.
    void CompararConObjetivo(bool atendido);
    void FijarObjetivoPunto(const Punto3D& punto);
    void PonerNombre(const char* nombre);
    void CambiarObjetivo(int paso);
    // The previous (-1) or next (1) target from the drawing window's menu:
    // the polling paused, tracking started again when it was on.
    void CambiarObjetivoEnPausa(int sentido);
    // Line 1807 := the aiming data of the present target; the target, its
    // direction (gon) and distance (m) from the station.
    Punto3D EscribirDatosObjetivo(double* az, double* d);
    void IrAIndice(int indice);
    void MostrarGuia(const GuiaReplanteo_t& guia);
    int PrepararTextos();
    void CrearVistaReplanteo();
    void CrearMenuVista();

    double distanciaObjetivo = 0.0;
    double direccionObjetivo = 0.0;
    int modoLectura = 0;
    int preguntarAlturaCero = 1;
    char textoNombre[256] = {};
    std::atomic<int> vistaOcupada{0};
    // The project's points, the targets of the list modes.
    PuntosCompactos puntos;
    char rutaPuntos[256] = {};
    int indiceActual = -1;
    char nombreObjetivo[256] = {};
    double ultimaLectura[3] = {0.0, 0.0, 0.0};
    int modoObjetivo = -1;
    char textosObjetivo[3][256] = {};
    int primerIndice = 0, ultimoIndice = 0;
    int paso = -1;
    char codigo[256] = {};
    int estadoObjetivo = -1;
    char rutaComprobacionPuntos[256] = {};
    CBrenzCAD cad;
    CBitmapButton botonGrabar, botonMedir;
    CButton botonDatos, botonDiferencias;
    CString campoNombre;
    int valorRadio = -1;

    std::recursive_mutex cerrojo;
    int medida = 0;
    LecturasGrabadas lecturas;
    // The last guidance of the present target, shown again by ">".
    std::string textoGuia;
    int nombreEditado = 0;
    int actualizandoNombre = 0;

    DECLARE_MESSAGE_MAP()
};
