// "Nueva Base": one reading from the resection station to a known base
// (CIntInversaNueva), full screen below the painted title bar.
#include "instrument/CIntInversaNueva.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(244) = {
    IDD_INT_INVERSA_NUEVA, 246, 186, "Nueva Base", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_IIN_ETIQUETA_BASE, "Base", 8, 24, 36, 10},
        {Ctl::Static, IDC_IIN_BASE, "", 46, 24, 160, 10},
        {Ctl::PushButton, IDC_IIN_ELEGIR_BASE, "...", 214, 22, 24, 13, WS_TABSTOP},
        {Ctl::GroupBox, IDC_IIN_GRUPO_COORDENADAS, "Coordenadas", 4, 38, 238, 44},
        {Ctl::Static, IDC_IIN_X, "", 12, 49, 150, 10},
        {Ctl::Static, IDC_IIN_Y, "", 12, 59, 150, 10},
        {Ctl::Static, IDC_IIN_Z, "", 12, 69, 150, 10},
        {Ctl::GroupBox, IDC_IIN_GRUPO_LECTURA, "Lectura", 4, 84, 238, 66},
        {Ctl::Static, IDC_IIN_ETIQUETA_JALON, "Alt. Jalón", 10, 97, 50, 10},
        {Ctl::ComboBox, IDC_IIN_JALON, "", 62, 95, 64, 80, COMBO_EDITABLE},
        {Ctl::ComboBox, IDC_IIN_MODO, "", 134, 95, 100, 60, COMBO_LISTA},
        {Ctl::BitmapButton, IDC_IIN_OPCIONES, "Equipo", 10, 114, 48, 28, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_IIN_MEDIR, "Medir", 62, 114, 48, 28, WS_TABSTOP},
        {Ctl::Static, IDC_IIN_DISTANCIA, "", 116, 113, 122, 10},
        {Ctl::Static, IDC_IIN_HORIZONTAL, "", 116, 123, 122, 10},
        {Ctl::Static, IDC_IIN_VERTICAL, "", 116, 133, 122, 10},
        // Two lines in the status line's bold 16-pixel font.
        {Ctl::Static, IDC_IIN_LINEA, "", 8, 154, 230, 28},
    }};
