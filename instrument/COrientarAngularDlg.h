#pragma once
// "Orientación": the station set up over a base and oriented in one screen.
// The user names the station base, the instrument height and optionally a
// reference base; the dialog sends the orientation angle (the azimuth when
// both bases are known, else a typed angle), keeps the correction the
// read-back gives, fills the station state and "ultBase.txt", and reads the
// reference for the field book. With both bases known it can first measure
// the reference and show the check report. Ends with 1 when the station is
// set and oriented, 2 when cancelled, -2000 without a project or bases file.
// A cancel puts back the set-up the dialog found, or, once an angle was sent,
// leaves the station not oriented.
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroBases.h"
#include "instrument/EstacionAnterior.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_ORIENTAR_ANGULAR = 294;
constexpr int IDC_OA_ALTURA_APARATO = 1011;
constexpr int IDC_OA_ETIQUETA_ALTURA_APARATO = 1136;
constexpr int IDC_OA_ESTACION = 1313;
constexpr int IDC_OA_ETIQUETA_ESTACION = 1066;
constexpr int IDC_OA_LISTADO_ESTACION = 1423;
constexpr int IDC_OA_REFERENCIA = 1314;
constexpr int IDC_OA_ETIQUETA_REFERENCIA = 1647;
constexpr int IDC_OA_LISTADO_REFERENCIA = 1424;
constexpr int IDC_OA_ANGULO = 1278;
constexpr int IDC_OA_ETIQUETA_ANGULO = 1322;
constexpr int IDC_OA_COMPROBAR = 1180;
constexpr int IDC_OA_ALTURA_PRISMA = 1019;
constexpr int IDC_OA_ETIQUETA_ALTURA_PRISMA = 1132;
constexpr int IDC_OA_LINEA = 1710;
// Kept from an older layout, hidden.
constexpr int IDC_OA_CANCELAR = 1014;
constexpr int IDC_OA_ALMACENAR_REFERENCIA = 1181;
constexpr int IDC_OA_REFERENCIA_COMPROBACION = 1264;
constexpr int IDC_OA_ENVIAR_ANGULO = 1443;

// The modal result when no project or bases file is there.
constexpr int SIN_PROYECTO_ORIENTACION = -2000;
// The longest base name taken from the combo boxes.
constexpr int LONGITUD_NOMBRE_ORIENTACION = 32;

// The grid listing of the bases file (data management, above this layer;
// start-up hands it down): shown on `rutaBases` as a plain listing, the file
// rewritten sorted when the user changed it; 1 with the name of the row the
// user picked (LONGITUD_NOMBRE_ORIENTACION + 1 characters), 0 for none.
using ListadoBasesOrientacion = int (*)(const char* rutaBases, char* nombreElegido);
ListadoBasesOrientacion FijarListadoBasesOrientacion(ListadoBasesOrientacion listado);

struct LecturaReferencia;
// The angular orientation as the station check before measuring and the
// set-up entry run it (FijarDialogoOrientacionAngular, EstacionLibreta.h):
// its end code, with the reading it took towards the reference.
int MostrarOrientacionAngular(LecturaReferencia* referencia);

class COrientarAngularDlg : public CDialogoBRENZO {
public:
    explicit COrientarAngularDlg(CWnd* padre = nullptr);
    ~COrientarAngularDlg() override;

    // The dialog behaves the same whatever this flag.
    void FijarModoTomaEje() { tomaEje = 1; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // 1 when the height, the names (and a typed angle or target height that
    // will be used) are valid; the records and flags are then filled.
    int ValidarDatos();
    // The station state from the validated station.
    void FijarEstacion();
    // The check measurement and the sending: 1 go on, 0 stop (the dialog
    // stays open). `anguloEnviado` is -1 when nothing was sent.
    int Orientar(double* anguloEnviado);
    // Sends the angle and keeps the correction: 1 oriented, 0 when the
    // orientation could not be checked (already told).
    int EnviarOrientacion(double angulo);
    // The reciprocal of the field book's reading from the reference to the
    // station, or -1.
    double AnguloDesdeLibreta();
    // Refreshes the angle field from the chosen names; `ambasConocidas` is
    // set to 1 when both bases are in the bases file, else left as it was.
    void ActualizarAngulo(int* ambasConocidas);

    // The reading towards the reference, for the field book; the name is
    // empty when none was taken.
    char NombreReferencia[256] = {};
    double HzReferencia = 0.0;
    double VReferencia = 0.0;
    double DistanciaReferencia = 0.0;
    double AlturaPrismaReferencia = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnCambioEstacion();
    void OnCambioReferencia();
    void OnListadoEstacion();
    void OnListadoReferencia();
    void OnComprobar();
    void OnEnviarAngulo();
    void OnReferencia();
    void OnCancelar() { OnCancel(); }

    void RellenarNombres();
    void TrasElegirBases();
    void ElegirEnListado(CComboBox& combo);
    // The chosen entry, or the typed text when none is chosen.
    CString NombreElegido(CComboBox& combo);
    CString NombreTecleado(CComboBox& combo);
    void LimpiarReferenciaLeida();

    // The set-up found at opening, back when the dialog ends without
    // completing the orientation (AbandonarOrientacion).
    EstacionAnterior anterior{};
    Bse_t estacion{};
    Bse_t referencia{};
    char rutaBases[260] = {};
    int estacionEncontrada = 0;
    int hayReferencia = 0;
    int referenciaEncontrada = 0;
    int comprobar = 0;
    int almacenarReferencia = 0;
    int tomaEje = 0;
    CString textoAlturaAparato;
    CString textoAlturaPrisma;
    CString textoAngulo;
    // The heights as ValidarDatos read them.
    double alturaAparato = 0.0;
    double alturaPrisma = 0.0;
    CComboBox comboEstacion;
    CComboBox comboReferencia;
    CFont fuenteLinea;

    DECLARE_MESSAGE_MAP()
};
