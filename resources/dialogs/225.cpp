// "Comunicaciones": the serial settings of the instrument's port (CComunicacionesDlg).
#include "instrument/CComunicacionesDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

namespace {
constexpr DWORD LISTA = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
}

OSTREL_DIALOG_TEMPLATE(225) = {
    IDD_COMUNICACIONES, 150, 132, "Comunicaciones", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::Static, 1088, "Puerto", 6, 8, 66, 9},
        {Ctl::ComboBox, IDC_COM_PUERTO, "", 76, 6, 68, 90, LISTA},
        {Ctl::Static, 1089, "Bits por segundo", 6, 24, 66, 9},
        {Ctl::ComboBox, IDC_COM_VELOCIDAD, "", 76, 22, 68, 90, LISTA},
        {Ctl::Static, 1090, "Bits de datos", 6, 40, 66, 9},
        {Ctl::ComboBox, IDC_COM_BITS_DATOS, "", 76, 38, 68, 60, LISTA},
        {Ctl::Static, 1091, "Paridad", 6, 56, 66, 9},
        {Ctl::ComboBox, IDC_COM_PARIDAD, "", 76, 54, 68, 60, LISTA},
        {Ctl::Static, 1092, "Bits de paro", 6, 72, 66, 9},
        {Ctl::ComboBox, IDC_COM_BITS_PARO, "", 76, 70, 68, 60, LISTA},
        {Ctl::Static, 1093, "Control del flujo", 6, 88, 66, 9},
        {Ctl::ComboBox, IDC_COM_CONTROL_FLUJO, "", 76, 86, 68, 60, LISTA},
        {Ctl::Static, -1, "Estación", 0, 0, 6, 6, 0, true},
        {Ctl::ComboBox, IDC_COM_DRIVERS, "", 0, 0, 6, 40, CBS_DROPDOWNLIST, true},
        {Ctl::PushButton, IDC_COM_EXAMINAR, "...", 0, 0, 6, 6, 0, true},
        {Ctl::PushButton, IDC_COM_CANCELAR_OCULTO, "Cancelar", 0, 0, 6, 6, 0, true},
        {Ctl::DefPushButton, IDOK, "Aceptar", 24, 112, 48, 14, WS_TABSTOP},
        {Ctl::PushButton, IDCANCEL, "Cancelar", 78, 112, 48, 14, WS_TABSTOP},
    }};
