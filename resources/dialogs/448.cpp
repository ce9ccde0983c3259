// "Cálculo de Estaciones": set-up and target lists, the set-up base's
// coordinates and "Calcular" (CCalEstacionesDlg). Full screen below the
// painted title bar.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "survey/CCalEstacionesDlg.h"

using ostrel::platform::Ctl;

// Places two combos above a box of right-aligned coordinate fields, with one button under it. The
// combo height of 90 includes the opened list, so the first, at y 22, does not collide with the
// second at y 40 while closed. The X, Y and Z captions carry the literal ids 1457 to 1459, which
// template 450 uses for its own captions as well.
OSTREL_DIALOG_TEMPLATE(448) = {
    IDD_CAL_ESTACIONES, 246, 186, "Cálculo de Estaciones", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_CE_ETIQUETA_ESTACIONES, "Posicionamiento", 6, 24, 70, 10},
        {Ctl::ComboBox, IDC_CE_ESTACIONES, "", 80, 22, 160, 90, COMBO_LISTA},
        {Ctl::Static, IDC_CE_ETIQUETA_OBJETIVOS, "Base Visada", 6, 42, 70, 10},
        {Ctl::ComboBox, IDC_CE_OBJETIVOS, "", 80, 40, 160, 90, COMBO_LISTA},
        {Ctl::GroupBox, IDC_CE_ETIQUETA_COORDENADAS, "Coordenadas Base", 6, 60, 234, 56},
        {Ctl::Static, 1457, "X", 14, 74, 20, 10},
        {Ctl::Static, IDC_CE_X, "", 40, 74, 120, 10, SS_RIGHT},
        {Ctl::Static, 1458, "Y", 14, 87, 20, 10},
        {Ctl::Static, IDC_CE_Y, "", 40, 87, 120, 10, SS_RIGHT},
        {Ctl::Static, 1459, "Z", 14, 100, 20, 10},
        {Ctl::Static, IDC_CE_Z, "", 40, 100, 120, 10, SS_RIGHT},
        {Ctl::PushButton, IDC_CE_CALCULAR, "Calcular", 168, 124, 72, 18, WS_TABSTOP},
    }};
