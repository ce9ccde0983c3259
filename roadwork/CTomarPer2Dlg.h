#pragma once
// "Toma de Perfiles", the measuring dialog of a profile survey: the surveyor
// steps along the alignment by the interval and measures points near the
// current chainage; a point whose chainage lies within the configuration's
// longitudinal tolerance is appended to the cross-section file as a point
// of the section at the current chainage (its offset, its height and the
// code typed). Records are appended as they are stored. A measurement that
// starts takes the last point's values off the screen.
#include "app/Configuracion.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "road/TablaEje.h"

constexpr int IDD_TOMAR_PER2 = 186;
constexpr int IDC_TP2_JALON = 1371;
constexpr int IDC_TP2_MEDIR = 1038;
constexpr int IDC_TP2_ANTERIOR = 1046;
constexpr int IDC_TP2_SIGUIENTE = 1047;
constexpr int IDC_TP2_CODIGO = 1037;
constexpr int IDC_TP2_PK = 1044;
constexpr int IDC_TP2_INTERVALO = 1045;
constexpr int IDC_TP2_ALMACENADOS = 1033;
constexpr int IDC_TP2_X = 1034;
constexpr int IDC_TP2_Y = 1035;
constexpr int IDC_TP2_Z = 1036;
constexpr int IDC_TP2_DIFERENCIA = 1039;
constexpr int IDC_TP2_RESULTADO = 1317;
constexpr int IDC_TP2_LINEA = 1710;

class CTomarPer2Dlg : public CDialogoBRENZO {
public:
    explicit CTomarPer2Dlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    void Medir();
    // Shows or hides "<" and ">" for the current chainage and starts the
    // count of stored points again.
    void ActualizarBotonesPk();

    char FicheroEje[256] = {};
    char FicheroSalida[256] = {};
    double PkActual = 0.0;
    double Intervalo = 0.0;
    double PkPrimero = 0.0;
    double PkUltimo = 0.0;
    int PuntosAlmacenados = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnAnterior() { Pasar(-1); }
    void OnSiguiente() { Pasar(1); }
    void Pasar(int sentido);
    DECLARE_MESSAGE_MAP()

private:
    Configuracion_t configuracion{};
    // The alignment file's rows, held while the dialog is open.
    EjeRetenido ejeRetenido;
    CComboBox comboJalon;
    // Until the user has said to measure on a pole of 0 m (ConfirmarJalonCero).
    int preguntarJalonCero = 1;
    CFont fuenteLinea;
    CString textoPk, textoIntervalo, textoAlmacenados, textoX, textoY, textoZ, textoDiferencia, textoResultado,
        codigo;
};
