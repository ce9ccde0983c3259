// "Comunicaciones": the serial settings of the instrument's port (CComunicacionesDlg).
// Full screen (370 x 280 pixels) below the painted title bar.
#include "instrument/CComunicacionesDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(225) = {
    IDD_COMUNICACIONES, 246, 186, "Comunicaciones", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, 1088, "Puerto", 30, 36, 90, 9},
        {Ctl::ComboBox, IDC_COM_PUERTO, "", 124, 34, 92, 90, COMBO_LISTA},
        {Ctl::Static, 1089, "Bits por segundo", 30, 58, 90, 9},
        {Ctl::ComboBox, IDC_COM_VELOCIDAD, "", 124, 56, 92, 90, COMBO_LISTA},
        {Ctl::Static, 1090, "Bits de datos", 30, 80, 90, 9},
        {Ctl::ComboBox, IDC_COM_BITS_DATOS, "", 124, 78, 92, 60, COMBO_LISTA},
        {Ctl::Static, 1091, "Paridad", 30, 102, 90, 9},
        {Ctl::ComboBox, IDC_COM_PARIDAD, "", 124, 100, 92, 60, COMBO_LISTA},
        {Ctl::Static, 1092, "Bits de paro", 30, 124, 90, 9},
        {Ctl::ComboBox, IDC_COM_BITS_PARO, "", 124, 122, 92, 60, COMBO_LISTA},
        {Ctl::Static, 1093, "Control del flujo", 30, 146, 90, 9},
        {Ctl::ComboBox, IDC_COM_CONTROL_FLUJO, "", 124, 144, 92, 60, COMBO_LISTA},
        {Ctl::Static, -1, "Estación", 0, 0, 6, 6, 0, true},
        {Ctl::ComboBox, IDC_COM_DRIVERS, "", 0, 0, 6, 40, CBS_DROPDOWNLIST, true},
        {Ctl::PushButton, IDC_COM_EXAMINAR, "...", 0, 0, 6, 6, 0, true},
        {Ctl::PushButton, IDC_COM_CANCELAR_OCULTO, "Cancelar", 0, 0, 6, 6, 0, true},
    }};
