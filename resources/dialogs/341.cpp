// "Nivel Electrónico": the level's target and its values (CNivelElectronicoDlg).
#include "platform/DialogTemplate.h"
#include "survey/CNivelElectronicoDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(341) = {
    IDD_NIVEL_ELECTRONICO, 160, 140, "Nivel Electrónico", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_NE_DIBUJO, "", 36, 4, 89, 89, WS_BORDER},
        {Ctl::GroupBox, -1, "Nivel", 4, 96, 74, 40},
        {Ctl::Static, -1, "X", 10, 108, 10, 10},
        {Ctl::Static, IDC_NE_X, "", 22, 106, 52, 12},
        {Ctl::Static, -1, "Y", 10, 121, 10, 10},
        {Ctl::Static, IDC_NE_Y, "", 22, 119, 52, 12},
        {Ctl::GroupBox, IDC_NE_GRUPO_ANGULOS, "Ángulos", 82, 96, 74, 40},
        {Ctl::Static, IDC_NE_ETIQUETA_AH, "AH", 88, 108, 14, 10},
        {Ctl::Static, IDC_NE_AH, "", 104, 106, 48, 12},
        {Ctl::Static, IDC_NE_ETIQUETA_AV, "AV", 88, 121, 14, 10},
        {Ctl::Static, IDC_NE_AV, "", 104, 119, 48, 12},
    }};
