// "Coordenadas": X, Y and Z of a point shown read-only (CCoordenadasDlg).
#include "platform/DialogTemplate.h"
#include "stakeout/CCoordenadasDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(226) = {
    IDD_COORDENADAS, 140, 66, "Coordenadas", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::GroupBox, IDC_CO_GRUPO, "", 4, 2, 132, 60},
        {Ctl::Static, IDC_CO_ETIQUETA_X, "X", 14, 16, 14, 10},
        {Ctl::Static, IDC_CO_X, "", 30, 16, 98, 10, SS_RIGHT},
        {Ctl::Static, IDC_CO_ETIQUETA_Y, "Y", 14, 30, 14, 10},
        {Ctl::Static, IDC_CO_Y, "", 30, 30, 98, 10, SS_RIGHT},
        {Ctl::Static, IDC_CO_ETIQUETA_Z, "Z", 14, 44, 14, 10},
        {Ctl::Static, IDC_CO_Z, "", 30, 44, 98, 10, SS_RIGHT},
    }};
