// The dialog template of the RC-2 library: "Configuración", its radio-link
// settings (CConfig9000ADlg).
#include "drivers/gravok/CConfig9000ADlg.h"

using ostrel::platform::Ctl;

namespace {
constexpr DWORD LISTA = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Every key typed stays in the field, to be read whole or refused on OK: a
// field of digits alone would drop the point of "1.5" unseen.
constexpr DWORD NUMERO = ES_RIGHT | WS_BORDER | WS_TABSTOP;
}

namespace ostrel::drivers::gravok {

const platform::DialogTemplate PlantillaConfig9000A = {
    IDD_CONFIG_9000A_DRIVER, 150, 176, "Configuración", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::Static, -1, "Canal Radio", 8, 8, 70, 9},
        {Ctl::ComboBox, IDC_CANAL_RADIO, "", 84, 6, 58, 110, LISTA},
        {Ctl::GroupBox, -1, "Giro Horizontal", 4, 22, 142, 26},
        {Ctl::RadioButton, IDC_GIRO_HORARIO, "Horario", 10, 33, 60, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_GIRO_ANTIHORARIO, "Antihorario", 76, 33, 64, 10},
        {Ctl::GroupBox, -1, "Prec. Tracking", 4, 52, 142, 26},
        {Ctl::RadioButton, IDC_TRACKING_ALTO, "Alto", 10, 63, 40, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_TRACKING_MEDIO, "Medio", 54, 63, 42, 10},
        {Ctl::RadioButton, IDC_TRACKING_BAJO, "Bajo", 100, 63, 40, 10},
        {Ctl::Static, -1, "Modelo de Búsqueda", 8, 86, 74, 9, WS_GROUP},
        {Ctl::ComboBox, IDC_MODELO_BUSQUEDA, "", 84, 84, 58, 60, LISTA},
        {Ctl::GroupBox, -1, "Rango búsqueda", 4, 102, 142, 46},
        {Ctl::Static, -1, "Horizontal", 10, 115, 60, 9},
        {Ctl::Edit, IDC_RANGO_HORIZONTAL, "", 84, 113, 54, 12, NUMERO},
        {Ctl::Static, -1, "Vertical", 10, 131, 60, 9},
        {Ctl::Edit, IDC_RANGO_VERTICAL, "", 84, 129, 54, 12, NUMERO},
        {Ctl::DefPushButton, IDOK, "Aceptar", 24, 156, 48, 14, WS_GROUP | WS_TABSTOP},
        {Ctl::PushButton, IDCANCEL, "Cancelar", 78, 156, 48, 14, WS_TABSTOP},
    }};

} // namespace ostrel::drivers::gravok
