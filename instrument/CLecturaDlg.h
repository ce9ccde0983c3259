#pragma once
// "Lectura": the instrument tools' single reading. "Medir" (or the measure
// key) takes one full reading and shows distance and angles and, when the
// station is set up and its orientation stands, the point's coordinates and
// height difference; "Ángulos" reads the angles alone.
#include <string>

#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_LECTURA = 208;
constexpr int IDC_LEC_MEDIR = 1269;
constexpr int IDC_LEC_ANGULOS = 1276;
constexpr int IDC_LEC_DISTANCIA = 1270;
constexpr int IDC_LEC_HORIZONTAL = 1271;
constexpr int IDC_LEC_VERTICAL = 1272;
constexpr int IDC_LEC_X = 1273;
constexpr int IDC_LEC_Y = 1274;
constexpr int IDC_LEC_Z = 1275;
constexpr int IDC_LEC_DESNIVEL = 1277;
constexpr int IDC_LEC_LINEA = 1710;
constexpr int IDC_LEC_ETIQUETA_DISTANCIA = 1251;
constexpr int IDC_LEC_ETIQUETA_HORIZONTAL = 1252;
constexpr int IDC_LEC_ETIQUETA_VERTICAL = 1253;
constexpr int IDC_LEC_ETIQUETA_X = 1299;
constexpr int IDC_LEC_ETIQUETA_Y = 1300;
constexpr int IDC_LEC_ETIQUETA_Z = 1305;
constexpr int IDC_LEC_ETIQUETA_DESNIVEL = 1157;
constexpr int IDC_LEC_MARCO = 1225;

// Pictures of the two buttons: normal, pressed, highlighted.
constexpr int BmpMedirLectura[3] = {260, 268, 269};
constexpr int BmpAngulosLectura[3] = {284, 531, 285};

// What the dialog shows of one reading.
struct TextosLectura {
    std::string distancia, horizontal, vertical, x, y, z, desnivel;
};

// One full reading into `textos`: distance and angles always, coordinates and
// height difference only from a set-up station whose orientation stands;
// from one whose orientation does not stand (OrientacionEnVigor) they stay
// blank and `*noOrientada` is 1. 0 when the reading failed (already
// reported) and `textos` is left as it was.
int MedirLecturaPrueba(TextosLectura& textos, int* noOrientada);
// The angles alone, in the display unit; 0 after the error box.
int LeerAngulosPrueba(TextosLectura& textos);

class CLecturaDlg : public CDialogoBRENZO {
public:
    explicit CLecturaDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnMedir();
    void OnAngulos();
    void Mostrar();

    CBitmapButton botonMedir;
    CBitmapButton botonAngulos;
    TextosLectura textos;
    CString textoLinea;
    // The station's orientation not standing is told once a dialog.
    int orientacionAvisada = 0;

    DECLARE_MESSAGE_MAP()
};
