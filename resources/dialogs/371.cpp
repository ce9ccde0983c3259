// "Comunicación...": ports of the remote-control mode (CInicioRobotizadaDlg).
#include "instrument/CInicioRobotizadaDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(371) = {
    IDD_INICIO_ROBOTIZADA, 150, 120, "Comunicación...", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::GroupBox, -1, "Conexión Estación", 4, 2, 142, 30},
        {Ctl::RadioButton, IDC_IR_RADIO, "Radio", 12, 16, 60, 10, PRIMERO_DEL_GRUPO},
        {Ctl::RadioButton, IDC_IR_RC3, "RC3", 80, 16, 60, 10},
        {Ctl::GroupBox, -1, "Conexión RC3", 4, 34, 142, 30, WS_GROUP},
        {Ctl::RadioButton, IDC_IR_BLUETOOTH, "Bluetooth", 12, 48, 60, 10, PRIMERO_DEL_GRUPO},
        {Ctl::RadioButton, IDC_IR_CABLE, "Cable", 80, 48, 60, 10},
        {Ctl::Static, -1, "Puerto Radio", 8, 72, 74, 9, WS_GROUP},
        {Ctl::ComboBox, IDC_IR_PUERTO_RADIO, "", 86, 70, 56, 100, COMBO_LISTA},
        {Ctl::Static, -1, "Puerto Bluetooth", 8, 88, 74, 9},
        {Ctl::ComboBox, IDC_IR_PUERTO_BLUETOOTH, "", 86, 86, 56, 100, COMBO_LISTA},
        {Ctl::Static, -1, "Puerto Cable", 8, 104, 74, 9},
        {Ctl::ComboBox, IDC_IR_PUERTO_CABLE, "", 86, 102, 56, 100, COMBO_LISTA},
    }};
