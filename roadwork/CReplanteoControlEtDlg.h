#pragma once
// "Control de Talud", the measuring screen: for each reading of the rod its
// chainage and offset, the design slope segment of that chainage's section
// that passes through the rod's elevation on the rod's side, and the offset
// where the slope has that elevation; the rod person is told how far to
// move outwards or inwards, the rod's elevation is shown against a
// reference elevation, the section is drawn with the rod, and Grabar
// stores the rod in the results file. Opened by the slope-control options,
// which hand it their settings (FijarAjustes) before DoModal.
//
// Threads: with a remote-controlled instrument, or one that tracks, the
// readings arrive through ActualizarLecturaContinua on the status line's
// worker, which hands each to the interface thread; every comparison, the
// measured point and the chainage belong to that thread alone.
#include <atomic>
#include <vector>

#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/CBrenzCAD.h"
#include "data/FicheroEje.h"
#include "data/FicheroRasante.h"
#include "platform/Controls.h"
#include "road/IndiceEje.h"
#include "roadwork/CCodigosFinTaludDlg.h"
#include "stakeout/CReplanteoComunEt.h"
#include "stakeout/DialogoReplanteoEt.h"

constexpr int IDD_REPLANTEO_CONTROL = 559;
constexpr int IDC_RC_MEDIR = 1073;
constexpr int IDC_RC_GRABAR = 1074;
constexpr int IDC_RC_CAD = 1199;
constexpr int IDC_RC_ESTACION = 1377;
constexpr int IDC_RC_PK = 1612;
constexpr int IDC_RC_GUIA = 1611;
constexpr int IDC_RC_COTA = 1610;
constexpr int IDC_RC_LINEA = 1710;

// Consecutive poll cycles without a reading of the rod; the sixth clears
// the measured point. Counted on the status line's worker, started again by
// each new dialog on the interface thread.
extern std::atomic<int> LecturasFallidasControl;
constexpr int MAXIMO_LECTURAS_FALLIDAS_CONTROL = 5;

class CReplanteoControlEtDlg : public DialogoReplanteoEt {
public:
    explicit CReplanteoControlEtDlg(CWnd* padre = nullptr);
    ~CReplanteoControlEtDlg() override;

    void FijarAjustes(const AjustesControlTalud_t& ajustes);
    AjustesControlTalud_t Ajustes() const;

    BOOL OnInitDialog() override;
    void OnCancel() override;

    void Medir() override;
    void Grabar();
    // One comparison from a reading (metres, gon).
    void ControlarTalud(double* distancia, double* horizontal, double* vertical);
    void DibujarSeccion();
    // Run by the status line after every poll cycle (remote mode, tracking).
    static void ActualizarLecturaContinua(void* dialogo);

    CBrenzCAD& Ventana() { return cad; }
    const Transversal& Secciones() const { return transversales; }
    const Punto3D& PuntoMedido() const { return puntoMedido; }
    double PkActual() const { return pk; }
    // The design elevation the last comparison found (SIN_VALOR_REPLANTEO: none).
    double CotaReferencia() const { return cotaReferencia; }

protected:
    CBrenzCAD* VentanaReplanteo() override { return &cad; }
    bool Ocupado() const override { return vistaOcupada != 0; }
    CWnd* FocoAntesDeMedir() override { return &botonGrabar; }
    int TeclaMedir() const override { return teclaRapida; }
    void OlvidarGuia() override;
    void DoDataExchange(CDataExchange* dx) override;
    int CargarDatos();
    int PrepararSeccion(int manual, int automatico, double cotaEje, double anchoPlataforma, double talud);
    void IniciarVista();
    void PrepararVistaCAD();
    void Comparar(double distancia, double horizontal, double vertical);
    void VolverAPrimeraSeccion();
    void EscribirLineas(const char* pk, const char* guia, const char* cota);

    CBitmapButton botonMedir;
    CBrenzCAD cad;
    CBitmapButton botonGrabar;
    // The current chainage is `pk`, the design set `transversales` and the
    // measured point `puntoMedido` of the stake-out part.
    char codigoReferencia[257] = {};
    double desplazamientoMedido = 0.0;
    // The chainage the measured point was taken at, which the view's current
    // chainage leaves when a comparison fails.
    double pkJalon = 0.0;
    std::vector<Ras_t> rasante;
    int nRasante = 0;
    std::vector<Eje_t> eje;
    int nEje = 0;
    IndiceEje indiceEje;  // of `eje`, built when it is loaded
    int teclaRapida = 0;
    double toleranciaDesplazamiento = 0.01;
    double pkPrimeraSeccion = 0.0;
    std::atomic<int> vistaOcupada{0};
    int manual = 0;
    int automatico = 0;
    double cotaEje = 0.0;
    double anchoPlataforma = 0.0;
    double talud = 0.0;

    double cotaReferencia = SIN_VALOR_REPLANTEO;
    int preguntarAlturaCero = 1;
    int comparando = 0;

    DECLARE_MESSAGE_MAP()
};
