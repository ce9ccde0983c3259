#pragma once
// "Nueva Base": one reading from the resection station to a known base. The
// user picks the base from the project's bases file, gives the pole height
// and measures (single, averaged or on both faces); OK appends the reading
// to the field book as an "E" line and hands the base and the reading to the
// resection. Ends with 1 with both, 2 otherwise.
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroBases.h"
#include "platform/Controls.h"

constexpr int IDD_INT_INVERSA_NUEVA = 244;
constexpr int IDC_IIN_ETIQUETA_BASE = 1110;
constexpr int IDC_IIN_BASE = 1378;
constexpr int IDC_IIN_ELEGIR_BASE = 1559;
constexpr int IDC_IIN_X = 1374;
constexpr int IDC_IIN_Y = 1375;
constexpr int IDC_IIN_Z = 1376;
constexpr int IDC_IIN_GRUPO_COORDENADAS = 1133;
constexpr int IDC_IIN_GRUPO_LECTURA = 1134;
constexpr int IDC_IIN_ETIQUETA_JALON = 1132;
constexpr int IDC_IIN_JALON = 1371;
constexpr int IDC_IIN_OPCIONES = 1097;
constexpr int IDC_IIN_MODO = 1616;
constexpr int IDC_IIN_MEDIR = 1257;
constexpr int IDC_IIN_DISTANCIA = 1103;
constexpr int IDC_IIN_HORIZONTAL = 1057;
constexpr int IDC_IIN_VERTICAL = 1058;
constexpr int IDC_IIN_LINEA = 1710;

// The field-book line of a resection reading: angles in gon, "-" in place of
// a distance that was not measured.
std::string LineaLecturaNuevaBase(const char* base, double horizontal, double vertical, double distancia,
                                  double alturaPrisma);

class CIntInversaNueva : public CDialogoBRENZO {
public:
    explicit CIntInversaNueva(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // The measuring mode chosen (0 fine, 1 normal, 2 angles only).
    int ModoMedida();
    // The pole-height text as a number; 0 with the warning when it is empty.
    int LeerAlturaJalon();
    // Shows a reading just taken and keeps it with the current pole height.
    void AceptarLectura(double distancia, double horizontal, double vertical);

    // Set by the caller.
    char nombreEstacion[34] = {};

    // After OK.
    Bse_t base{};
    double distancia = 0.0;
    double horizontal = 0.0;  // gon
    double vertical = 0.0;    // gon
    double alturaPrisma = 0.0;
    int baseElegida = 0;
    int lecturaTomada = 0;
    // Until the user has said to measure on a pole of 0 m (ConfirmarJalonCero).
    int preguntarJalonCero = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnElegirBase();
    void OnMedir();
    void OnCambioModo();
    void OnOpcionesEquipo();

    CComboBox comboModo;
    CComboBox comboJalon;
    CBitmapButton botonOpciones;
    CBitmapButton botonMedir;

    DECLARE_MESSAGE_MAP()
};

// The title-bar pop-up and its two readings, with the dialog as context.
void MenuInterseccionInversa(void* dialogo, int valor);
void LecturaPromediadaNuevaBase(void* dialogo, int valor);
void LecturaDobleCirculoNuevaBase(void* dialogo, int valor);
