#pragma once
// "Cabezas y Pies": the catch points of a road staked out section by section.
// For the section at the current chainage it shows where both design catch
// points lie from the station; "<" and ">" step between sections; each
// reading of the rod (Medir, the capture key, or every poll cycle of a
// remote-controlled or tracking instrument) gives the rod's chainage and
// offset, the move onto the actual catch point and its elevation against
// the reference; "Grabar" records the rod in the results file and goes on to
// the next section. The drawing window shows the section with the slope in
// use and the rod. Built by the data entry, which hands over its values with
// FijarDatos before the modal run.
//
// Threads: the poll cycles' readings arrive through ActualizarLecturaContinua
// on the status line's worker, which hands each cycle to the user-interface
// thread and waits for it; the computation, the dialog's controls and the
// drawing belong to that thread alone.
#include <atomic>
#include <memory>
#include <mutex>

#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/CBrenzCAD.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "roadwork/CabezasPies.h"
#include "stakeout/CReplanteoComunEt.h"
#include "stakeout/DialogoReplanteoEt.h"

constexpr int IDD_CABEZAS_PIES = 555;
constexpr int IDC_CP_ETIQUETA_PK = 1083;
constexpr int IDC_CP_PK = 1294;
constexpr int IDC_CP_ANTERIOR = 1041;
constexpr int IDC_CP_SIGUIENTE = 1042;
constexpr int IDC_CP_ETIQUETA_AZ_IZQUIERDA = 1159;
constexpr int IDC_CP_ETIQUETA_D_IZQUIERDA = 1160;
constexpr int IDC_CP_ETIQUETA_Z_IZQUIERDA = 1161;
constexpr int IDC_CP_AZ_IZQUIERDA = 1299;
constexpr int IDC_CP_D_IZQUIERDA = 1300;
constexpr int IDC_CP_Z_IZQUIERDA = 1060;
constexpr int IDC_CP_ETIQUETA_AZ_DERECHA = 1588;
constexpr int IDC_CP_ETIQUETA_D_DERECHA = 1587;
constexpr int IDC_CP_ETIQUETA_Z_DERECHA = 1586;
constexpr int IDC_CP_AZ_DERECHA = 1302;
constexpr int IDC_CP_D_DERECHA = 1301;
constexpr int IDC_CP_Z_DERECHA = 1061;
constexpr int IDC_CP_MEDIR = 1063;
constexpr int IDC_CP_GRABAR = 1064;
constexpr int IDC_CP_CAD = 1199;
constexpr int IDC_CP_PK_MEDIDO = 1612;
constexpr int IDC_CP_GUIA = 1611;
constexpr int IDC_CP_COTA = 1610;
constexpr int IDC_CP_LINEA = 1710;
constexpr int IDC_CP_ESTACION = 1377;

// Where the drawing window stands, in pixels: from the left edge, just below
// the title bar, so that a touch moved up 22 pixels falls on its own coordinates.
constexpr int CAD_CP_X = 0;
constexpr int CAD_CP_Y = 22;
constexpr int CAD_CP_ANCHO = 198;
constexpr int CAD_CP_ALTO = 258;

// The section's layer in the drawing window.
inline constexpr const char* CAPA_SECCION_CABEZAS_PIES = "TRA";

class CReplanteoCabPiesEtDlg : public DialogoReplanteoEt {
public:
    explicit CReplanteoCabPiesEtDlg(CWnd* padre = nullptr);
    ~CReplanteoCabPiesEtDlg() override;

    void FijarDatos(const DatosCabezasPies_t& datos);

    BOOL OnInitDialog() override;
    void OnCancel() override { OnOK(); }

    void Medir() override;
    void Grabar();
    void PkAnterior() { CambiarSeccion(0); }
    void PkSiguiente() { CambiarSeccion(1); }
    int CargarDatos();
    void IniciarVista();
    void PrepararVistaCAD();
    void DibujarSeccion(double pk);
    // A full reading of the rod: computed and shown.
    void ProcesarLectura(double distancia, double horizontal, double vertical);
    // Run by the status line after every poll cycle (remote mode, tracking).
    static void ActualizarLecturaContinua(void* dialogo);

    // A copy of the state as it stands, for the drawing and for tests.
    template <class F>
    auto ConEstado(F&& f)
    {
        std::lock_guard bloqueo(cerrojo);
        return f(static_cast<const CabezasPies_t&>(estado));
    }
    CBrenzCAD& Ventana() { return cad; }
    bool VistaOcupada() const { return vistaOcupada.load() != 0; }

protected:
    CBrenzCAD* VentanaReplanteo() override { return &cad; }
    bool Ocupado() const override { return vistaOcupada != 0; }
    int TeclaMedir() const override { return teclaCaptura; }
    void OlvidarGuia() override;
    void DoDataExchange(CDataExchange* dx) override;

    // 0 previous, 1 next section.
    void CambiarSeccion(int sentido);
    void VaciarGuia();
    void PonerTextosDiseno();
    // What a reading's computation answered, shown on the interface thread.
    void MostrarLectura(const LecturaCabezasPies_t& lectura);
    void MostrarLecturaContinua(const LecturaCabezasPies_t& lectura);
    // A poll cycle's reading, on the interface thread: a miss counted, or
    // the reading computed and shown.
    void SeguirLectura(double distancia, double horizontal, double vertical);
    void AplicarFallos(const LecturaCabezasPies_t& lectura);

    CabezasPies_t estado;
    std::mutex cerrojo;
    CBrenzCAD cad;
    CBitmapButton botonMedir, botonGrabar;
    CString textoPk, textoEstado;
    CString textosIzquierda[3], textosDerecha[3];
    int teclaCaptura = 0;
    std::atomic<int> vistaOcupada{0};
    std::unique_ptr<CCotaReferenciaDlg> calculoCota;

    DECLARE_MESSAGE_MAP()
};

// The stake-out of the data entry's values, run modally with no parent.
void ReplantearCabezasPies(const DatosCabezasPies_t& datos);
