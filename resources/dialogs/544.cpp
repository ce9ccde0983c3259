// "Dispositivos": maker and model of the total station (CConfigEstacion).
// Full screen (370 x 280 pixels) below the painted title bar.
#include "instrument/CConfigEstacion.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

// Pairs a maker combo with a model combo and puts the connection choice in a second box. WS_GROUP
// on the first radio button opens the group and WS_GROUP on Parametros closes it, so only Cable
// and Bluetooth exclude each other. The 6 by 6 cancel button in the corner is hidden. Template 448
// uses the IDC_CE_ prefix too, for different controls.
OSTREL_DIALOG_TEMPLATE(544) = {
    IDD_CONFIG_ESTACION, 246, 186, "Dispositivos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_CE_GRUPO_ESTACION, "Estación Total", 20, 28, 206, 66},
        {Ctl::Static, IDC_CE_ETIQUETA_MARCA, "Marca", 30, 48, 50, 9},
        {Ctl::ComboBox, IDC_CE_MARCAS, "", 84, 46, 132, 90, COMBO_LISTA},
        {Ctl::Static, IDC_CE_ETIQUETA_MODELO, "Modelo", 30, 70, 50, 9},
        {Ctl::ComboBox, IDC_CE_MODELOS, "", 84, 68, 132, 90, COMBO_LISTA},
        {Ctl::GroupBox, IDC_CE_GRUPO_CONEXION, "Conexion", 20, 102, 206, 60},
        {Ctl::RadioButton, IDC_CE_CABLE, "Cable", 30, 120, 80, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_CE_BLUETOOTH, "Bluetooth", 128, 120, 88, 10},
        {Ctl::PushButton, IDC_CE_PARAMETROS, "Parametros", 30, 138, 88, 16, WS_GROUP | WS_TABSTOP},
        {Ctl::PushButton, IDC_CE_DISPOSITIVO, "Dispositivo", 128, 138, 88, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_CE_CANCELAR_OCULTO, "Cancelar", 0, 0, 6, 6, 0, true},
    }};
