// "Dispositivos": maker and model of the total station (CConfigEstacion).
#include "instrument/CConfigEstacion.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(544) = {
    IDD_CONFIG_ESTACION, 150, 132, "Dispositivos", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::GroupBox, IDC_CE_GRUPO_ESTACION, "Estación Total", 4, 4, 142, 56},
        {Ctl::Static, IDC_CE_ETIQUETA_MARCA, "Marca", 10, 18, 38, 9},
        {Ctl::ComboBox, IDC_CE_MARCAS, "", 50, 16, 90, 90, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {Ctl::Static, IDC_CE_ETIQUETA_MODELO, "Modelo", 10, 38, 38, 9},
        {Ctl::ComboBox, IDC_CE_MODELOS, "", 50, 36, 90, 90, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {Ctl::GroupBox, IDC_CE_GRUPO_CONEXION, "Conexion", 4, 64, 142, 42},
        {Ctl::RadioButton, IDC_CE_CABLE, "Cable", 10, 76, 56, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_CE_BLUETOOTH, "Bluetooth", 76, 76, 64, 10},
        {Ctl::PushButton, IDC_CE_PARAMETROS, "Parametros", 10, 89, 62, 13, WS_GROUP | WS_TABSTOP},
        {Ctl::PushButton, IDC_CE_DISPOSITIVO, "Dispositivo", 78, 89, 62, 13, WS_TABSTOP},
        {Ctl::PushButton, IDC_CE_CANCELAR_OCULTO, "Cancelar", 0, 0, 6, 6, 0, true},
        {Ctl::DefPushButton, IDOK, "Aceptar", 24, 113, 48, 14, WS_TABSTOP},
        {Ctl::PushButton, IDCANCEL, "Cancelar", 78, 113, 48, 14, WS_TABSTOP},
    }};
