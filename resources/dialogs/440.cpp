// "Coordenadas": a point typed to stake out, optionally stored first
// (CCoordManualDlg). Full screen below the painted title bar.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "stakeout/CCoordManualDlg.h"

using ostrel::platform::Ctl;

// Stacks three label-and-edit rows in a group box, with the two buttons below it. The rows are 24
// units apart (edits at y 42, 66 and 90), and each label sits 2 units lower than its edit to bring
// the texts level. The box ends at 24 + 94 = 118, which leaves 12 units before the buttons at 130.
OSTREL_DIALOG_TEMPLATE(440) = {
    IDD_COORD_MANUAL, 246, 186, "Coordenadas", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_CM_GRUPO, "Coordenadas", 30, 24, 186, 94},
        {Ctl::Static, IDC_CM_ETIQUETA_X, "X", 46, 44, 20, 10},
        {Ctl::Edit, IDC_CM_X, "", 70, 42, 128, 14, EDICION_NUMERO},
        {Ctl::Static, IDC_CM_ETIQUETA_Y, "Y", 46, 68, 20, 10},
        {Ctl::Edit, IDC_CM_Y, "", 70, 66, 128, 14, EDICION_NUMERO},
        {Ctl::Static, IDC_CM_ETIQUETA_Z, "Z", 46, 92, 20, 10},
        {Ctl::Edit, IDC_CM_Z, "", 70, 90, 128, 14, EDICION_NUMERO},
        {Ctl::PushButton, IDC_CM_GRABAR, "Grabar", 30, 130, 84, 20, WS_TABSTOP},
        {Ctl::PushButton, IDC_CM_CANCELAR, "Cancelar", 132, 130, 84, 20, WS_TABSTOP},
    }};
