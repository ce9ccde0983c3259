// "Comunicación": the older serial settings form (CConfigCommDLG).
#include "instrument/CConfigCommDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(149) = {
    IDD_CONFIG_COMM, 150, 168, "Comunicación", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::GroupBox, -1, "Velocidad", 4, 2, 142, 23},
        {Ctl::RadioButton, IDC_CC_VELOCIDAD, "4800", 10, 13, 40, 10, PRIMERO_DEL_GRUPO},
        {Ctl::RadioButton, 1030, "9600", 54, 13, 40, 10},
        {Ctl::RadioButton, 1031, "19200", 98, 13, 44, 10},
        {Ctl::GroupBox, -1, "Bits de datos", 4, 27, 142, 23},
        {Ctl::RadioButton, IDC_CC_BITS_DATOS, "6", 10, 38, 40, 10, PRIMERO_DEL_GRUPO},
        {Ctl::RadioButton, 1039, "7", 54, 38, 40, 10},
        {Ctl::RadioButton, 1040, "8", 98, 38, 40, 10},
        {Ctl::GroupBox, -1, "Puerto", 4, 52, 142, 23},
        {Ctl::RadioButton, IDC_CC_PUERTO, "1", 10, 63, 40, 10, PRIMERO_DEL_GRUPO},
        {Ctl::RadioButton, 1034, "2", 54, 63, 40, 10},
        {Ctl::RadioButton, 1035, "3", 98, 63, 40, 10},
        {Ctl::GroupBox, -1, "Paridad", 4, 77, 142, 23},
        {Ctl::RadioButton, IDC_CC_PARIDAD, "Nada", 10, 88, 40, 10, PRIMERO_DEL_GRUPO},
        {Ctl::RadioButton, 1042, "Par", 54, 88, 40, 10},
        {Ctl::RadioButton, 1043, "Impar", 98, 88, 44, 10},
        {Ctl::GroupBox, -1, "Control de flujo", 4, 102, 142, 23},
        {Ctl::RadioButton, IDC_CC_CONTROL_FLUJO, "Off", 10, 113, 40, 10, PRIMERO_DEL_GRUPO},
        {Ctl::RadioButton, 1049, "Soft", 54, 113, 40, 10},
        {Ctl::RadioButton, 1050, "Hard", 98, 113, 44, 10},
        {Ctl::GroupBox, -1, "Bits de paro", 4, 127, 142, 23},
        {Ctl::RadioButton, IDC_CC_BITS_PARO, "1", 10, 138, 40, 10, PRIMERO_DEL_GRUPO},
        {Ctl::RadioButton, 1047, "2", 54, 138, 40, 10},
        {Ctl::PushButton, IDC_CC_CANCELAR, "Cancelar", 51, 152, 48, 13, WS_GROUP | WS_TABSTOP},
    }};
