// "Girar Puntos": the origin and the angle of the rotation (CGirarPuntosDlg).
// Full screen below the painted title bar.
#include "calc/dialogs/CGirarPuntosDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(430) = {
    IDD_GIRAR_PUNTOS, 246, 186, "Girar Puntos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_PM_GRUPO_ORIGEN, "Origen", 20, 24, 206, 56},
        {Ctl::Static, IDC_PM_ETIQUETA_X, "X", 32, 40, 12, 9},
        {Ctl::Edit, IDC_PM_ORIGEN_X, "", 48, 38, 84, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_PM_ETIQUETA_Y, "Y", 32, 58, 12, 9},
        {Ctl::Edit, IDC_PM_ORIGEN_Y, "", 48, 56, 84, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_PM_DESIGNAR, "Designar...", 144, 45, 70, 16, WS_TABSTOP},
        {Ctl::Static, IDC_GP_ETIQUETA_ANGULO, "Ángulo", 32, 98, 40, 9},
        {Ctl::Edit, IDC_GP_ANGULO, "", 76, 96, 84, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_PM_CANCELAR, "Cancelar", 8, 170, 14, 7, WS_TABSTOP, true},
    }};
