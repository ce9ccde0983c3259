#pragma once
// The frame the older stake-out screens share: the status line and the bold
// guidance font, the pole-height box, "Fino", "Config", "Coords.", the quick
// measuring key, the measuring skeleton, the poller's readings in remote
// mode, and closing. A screen derives from it, names its own buttons and
// departures in a DiferenciasMarco, and works out what it measures.
//
// A reading or a prism search that starts, or a rod the poller has lost,
// takes the guidance of the last reading off (OlvidarGuia): while the
// instrument measures or searches, and when it gives nothing, the rod may
// stand anywhere.
//
// Threads: in remote mode the poller's reading of each cycle is handed to
// the interface thread, where CicloContinuo runs, one cycle at a time and
// never once the screen has begun to close; a screen's guidance and drawing
// are therefore only ever written from the interface thread.
#include <atomic>
#include <initializer_list>

#include "app/dialogs/CDialogoConEstado.h"
#include "geometria/Punto3D.h"
#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "roadwork/SinValor.h"

// Controls every older stake-out template has.
constexpr int IDC_MR_LINEA_ESTADO = 1710;
constexpr int IDC_MR_PANEL = 1199;
constexpr int IDC_MR_JALON = 1371;
constexpr int IDC_MR_ETIQUETA_JALON = 1132;
constexpr int IDC_MR_FINO = 1616;
constexpr int IDC_MR_CONFIG = 1151;
constexpr int IDC_MR_ESTACION = 1377;

// A measured point with no value.
inline const Punto3D SIN_PUNTO_MARCO{SIN_VALOR, SIN_VALOR, SIN_VALOR};
bool HayPuntoMarco(const Punto3D& p);

// What one screen does its own way within the frame.
struct DiferenciasMarco {
    // The screen's "Medir", "Grabar" and "Coords." buttons.
    int idMedir = 0;
    int idGrabar = 0;
    int idCoordenadas = 0;
    // The control the quick key focuses before measuring; 0 leaves the focus.
    int idFocoTecla = 0;
    // The status line shows the difference to the target (else the plain line).
    int estadoDiferencia = 0;
    // Empty pole height in "Medir": the error box EST (grupo, numero); with
    // grupo 0 no box, the focus goes to the pole-height box.
    int jalonVacio[2] = {0, 0};
    // Empty pole height in a remote-mode cycle: the error box EST (grupo,
    // numero); grupo 0 ends the cycle silently.
    int jalonVacioContinuo[2] = {0, 0};
    // The consecutive cycles without a reading at which the measured point
    // is forgotten (the 6th or the 10th).
    int ciclosParaPerder = 6;
    // "Medir" is disabled while the instrument measures.
    int bloquearMedir = 0;
    // "Medir" sets the fine mode on the instrument even when it has its own
    // settings dialog.
    int finoSiempreEnLectura = 0;
    // "Config" reloads the configuration before and after the settings.
    int recargarConfiguracion = 0;
    // "Config" shows the pole height again when accepted.
    int jalonTrasConfig = 0;
    // Reflectorless: the pole-height box stays enabled.
    int jalonSinPrismaHabilitado = 0;
    // "Coords." without a measurement: the box EST (grupo, numero), warning
    // or error; grupo 0 shows the empty point.
    int sinMedidaCoordenadas[2] = {0, 0};
    int sinMedidaComoError = 0;
    // Cancel closes like OK (the fine mode saved, IDOK).
    int cancelarComoAceptar = 0;
    // In remote mode OK waits a second after pausing the poller.
    int esperaAlCerrar = 0;
};

// Picture buttons of the older stake-out screens.
constexpr int BMP_MARCO_MEDIR = 251;
constexpr int BMP_MARCO_MEDIR_REMOTO = 261;
constexpr int BMP_MARCO_GRABAR = 306;
constexpr int BMP_MARCO_COORDENADAS = 428;
constexpr int BMP_MARCO_CONFIG = 302;
constexpr int BMP_MARCO_ZOOM_MAS = 307;
constexpr int BMP_MARCO_ZOOM_MENOS = 308;

class CMarcoReplanteo : public CDialogoConEstado {
public:
    CMarcoReplanteo(UINT plantilla, CWnd* padre, const DiferenciasMarco& diferencias);
    ~CMarcoReplanteo() override;

    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

    // Check box "Fino": in remote mode it is sent to the instrument at once.
    void CambiarModoFino();
    // "Config": the instrument's own settings dialog, or the program's
    // options; the pole-height box follows the reflectorless setting.
    void ConfigurarEquipo();
    // "Coords.": the last measured point.
    virtual void MostrarCoordenadas();
    // "Medir": in remote mode the prism search alone, the guidance
    // forgotten; otherwise the pole height, the guidance forgotten, one
    // reading in the fine mode chosen (the poller paused), then
    // EvaluarLectura, or LecturaFallida when nothing was read.
    virtual void Medir();

    // One poll cycle's reading (metres, gon), on the interface thread: the
    // pole height from its box, then LecturaContinua, counting the cycles
    // without a reading. Run by the poller's hand-off; tests call it too.
    void CicloContinuo(double distancia, double horizontal, double vertical);
    // Run by the status line after every poll cycle (remote mode only).
    static void LecturaEstado(void* dialogo);

    const Punto3D& PuntoMedido() const { return puntoMedido; }
    int CiclosSinLectura() const { return ciclosSinLectura; }
    int Cerrando() const { return cerrando.load(); }

protected:
    // The screen's own work on a measurement of "Medir" (the poller is
    // paused; the frame resumes it afterwards).
    virtual void EvaluarLectura(double distancia, double horizontal, double vertical) = 0;
    virtual void LecturaFallida() {}
    // The last reading and all drawn from it go: the measured point and the
    // screen's guidance texts (its own override, which ends here); the
    // picture is drawn again. A screen whose "Grabar" waits for a
    // measurement disables it.
    virtual void OlvidarGuia();
    // A remote-mode cycle's reading: 1 when the screen could use it.
    virtual int LecturaContinua(double distancia, double horizontal, double vertical) = 0;
    // The screen's drawing, on paint and whenever the screen asks.
    virtual void DibujarReplanteo() = 0;
    // What the screen stores on closing, after the fine mode and before the
    // dialog ends (OK, and Cancel when it closes like OK).
    virtual void AlCerrar() {}

    // The pole-height box and "Fino"; a screen's own exchange calls this first.
    void DoDataExchange(CDataExchange* dx) override;

    // Opening, in the order the screens run them from OnInitDialog:
    // the guidance font on the status line and on `controles`, and the
    // status line switched on;
    void PrepararFuenteGuia(std::initializer_list<int> controles);
    // the pole-height box from the pole-height file, showing AlturaPrisma
    // ("0.000" and disabled when measuring without prism);
    void LlenarJalones();
    // "Fino" from the configuration, enabled when the instrument has a
    // fine mode; in remote mode the poller's readings come to this screen;
    // hidden outside remote mode when the instrument has its own settings.
    void PrepararModoFino();
    // The station line in 1377.
    void MostrarEstacion();
    // The pictures of "Grabar", "Medir" (the prism search's in remote mode),
    // "Coords." and "Config", each as the normal and the focused picture.
    static void CargarBitmapsMarco(CBitmapButton& grabar, CBitmapButton& medir, CBitmapButton& coordenadas,
                                   CBitmapButton& config);

    // The pole height in its box: 1 with AlturaPrisma set; 0 when empty,
    // after the screen's reaction to it (`jalonVacio`).
    int LeerJalon();
    // The text of the pole-height box.
    CString TextoJalon();
    // One reading between pausing the poller (and "Medir" disabled when the
    // screen asks): 1 with the poller still paused, which FinMedir resumes;
    // 0 with "Medir" enabled and the poller resumed.
    int LecturaMedir(double* distancia, double* horizontal, double* vertical);
    void FinMedir();
    void HabilitarMedir(int si);
    void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);

    DiferenciasMarco diferencias;
    CFont fuenteGuia;
    CComboBox comboJalon;
    Punto3D puntoMedido = SIN_PUNTO_MARCO;
    Punto3D puntoObjetivo{};
    // The last reading of "Medir".
    double distanciaMedida = 0.0, horizontalMedido = 0.0, verticalMedido = 0.0;
    int modoFino = 0;
    // The quick measuring key; screens that copy it at load set it again.
    int teclaRapida = 0;
    int ciclosSinLectura = 0;
    // Set once the screen begins to close: no cycle runs from then on.
    std::atomic<int> cerrando{0};
    // A cycle is being worked out (a message box of it may be open).
    int enCiclo = 0;
    // The prism searches "Medir" has started, and one under way: a cycle read
    // before a search, or during it, is of the rod the instrument turns from.
    std::atomic<int> busquedas{0};
    int buscando = 0;

    DECLARE_MESSAGE_MAP()
};
