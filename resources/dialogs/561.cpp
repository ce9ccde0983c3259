// "Configurar unidades": angle unit and slope notation (CConfigUnidadesDlg).
// Full screen below the painted title bar.
#include "app/dialogs/CConfigUnidadesDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

// Lays out two independent sets of radio buttons. WS_GROUP on the first button of each set starts
// a new group, so choosing a slope notation leaves the angle unit alone. The buttons of a set must
// stay together in the list, because a group runs until the next control with WS_GROUP.
OSTREL_DIALOG_TEMPLATE(561) = {
    IDD_CONFIG_UNIDADES, 246, 186, "Configurar unidades", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_CU_GRUPO_ANGULOS, "Ángulos", 8, 22, 230, 58},
        {Ctl::RadioButton, IDC_CU_SEXAGESIMAL, "Sexagesimales (D.MMSS)", 18, 34, 200, 12, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_CU_CENTESIMAL, "Centesimales (gon)", 18, 48, 200, 12},
        {Ctl::RadioButton, IDC_CU_RADIANES, "Radianes", 18, 62, 200, 12},
        {Ctl::GroupBox, IDC_CU_GRUPO_TALUDES, "Taludes", 8, 88, 230, 58},
        {Ctl::RadioButton, IDC_CU_TALUD_XY, "x/y", 18, 100, 200, 12, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_CU_TALUD_YX, "y/x", 18, 114, 200, 12},
        {Ctl::RadioButton, IDC_CU_TALUD_PORCENTAJE, "Porcentaje (%)", 18, 128, 200, 12},
    }};
