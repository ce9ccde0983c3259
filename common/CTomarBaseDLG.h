#pragma once
// "Tomar Base": a new base measured from the current station and inserted,
// with its name, code text and scale factor, into the project's bases file,
// which stays sorted by name. One measurement is stored at most once, and
// a measurement that starts takes the last one off the screen and out of
// Grabar's reach.
#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/InfoElementoCAD.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_TOMAR_BASE = 143;
constexpr int IDC_TB_NOMBRE = 1030;
constexpr int IDC_TB_CODIGO = 1120;
constexpr int IDC_TB_ESCALA = 1027;
constexpr int IDC_TB_JALON = 1371;
constexpr int IDC_TB_MEDIR = 1032;
constexpr int IDC_TB_GRABAR = 1038;
constexpr int IDC_TB_X = 1077;
constexpr int IDC_TB_Y = 1078;
constexpr int IDC_TB_Z = 1079;
constexpr int IDC_TB_LINEA = 1710;
constexpr int IDC_TB_ETIQUETA_NOMBRE = 1230;
constexpr int IDC_TB_ETIQUETA_JALON = 1231;
constexpr int IDC_TB_ETIQUETA_ESCALA = 1232;
constexpr int IDC_TB_ETIQUETA_CODIGO = 1224;
constexpr int IDC_TB_ETIQUETA_X = 1080;
constexpr int IDC_TB_ETIQUETA_Y = 1081;
constexpr int IDC_TB_ETIQUETA_Z = 1082;

// The fields of a new base checked in order: the name (1 to 32 characters,
// none of \ / : * ? < > |), the scale (0.9 to 1.1), the code (at most 256
// characters, the same characters refused), then the name looked up in the
// bases file without regard to case (error box (EST 8,27)). 1 when all pass,
// with the scale in `factorEscala` when given; else 0 with the control of the
// field refused in `campo`.
int ValidarDatosBase(const char* nombre, const char* escala, const char* codigo, const char* rutaBases, int* campo,
                     double* factorEscala = nullptr);

class CTomarBaseDLG : public CDialogoBRENZO {
public:
    explicit CTomarBaseDLG(CWnd* padre = nullptr);
    ~CTomarBaseDLG() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    void Medir();
    void Grabar();
    // The project's bases file; 0 when it has none.
    int LeerRutas();
    int ValidarDatos(double* factorEscala);

    // X, Y, Z of the last successful measurement.
    double puntoMedido[3] = {};
    // Horizontal and vertical angle (gon) and distance; a distance of
    // COORDENADA_NO_FIJADA: no valid reading.
    double lectura[3] = {0.0, 0.0, COORDENADA_NO_FIJADA};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    CComboBox comboJalon;
    CString nombre, codigo, escala, textoX, textoY, textoZ, textoLinea;
    char rutaBases[257] = {};
    // Until the user has said to measure on a pole of 0 m.
    int preguntarJalonCero = 1;
};
