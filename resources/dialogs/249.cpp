// "Trasladar Puntos": the origin, absolute or relative, and the target or
// the shift (CTrasladarPuntosDlg). Full screen below the painted title bar.
#include "calc/dialogs/CTrasladarPuntosDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(249) = {
    IDD_TRASLADAR_PUNTOS, 246, 186, "Trasladar Puntos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_PM_GRUPO_ORIGEN, "Origen", 8, 16, 230, 62},
        {Ctl::Static, IDC_PM_ETIQUETA_X, "X", 20, 30, 12, 9},
        {Ctl::Edit, IDC_PM_ORIGEN_X, "", 36, 28, 84, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_PM_ETIQUETA_Y, "Y", 20, 45, 12, 9},
        {Ctl::Edit, IDC_PM_ORIGEN_Y, "", 36, 43, 84, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_TP_ETIQUETA_Z, "Z", 20, 60, 12, 9},
        {Ctl::Edit, IDC_TP_ORIGEN_Z, "", 36, 58, 84, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_PM_DESIGNAR, "Designar", 144, 40, 70, 16, WS_TABSTOP},
        {Ctl::GroupBox, IDC_TP_GRUPO_TIPO, "Tipo", 8, 80, 230, 26},
        {Ctl::RadioButton, IDC_TP_ABSOLUTO, "Absoluto", 24, 91, 80, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_TP_RELATIVO, "Relativo", 130, 91, 80, 10},
        {Ctl::GroupBox, IDC_TP_GRUPO_DESTINO, "Destino", 8, 110, 230, 66},
        {Ctl::Static, IDC_TP_ETIQUETA_DESTINO_X, "X", 20, 124, 54, 9},
        {Ctl::Edit, IDC_TP_DESTINO_X, "", 76, 122, 84, 12, EDICION_NUMERO | WS_GROUP},
        {Ctl::Static, IDC_TP_ETIQUETA_DESTINO_Y, "Y", 20, 140, 54, 9},
        {Ctl::Edit, IDC_TP_DESTINO_Y, "", 76, 138, 84, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_TP_ETIQUETA_DESTINO_Z, "Z", 20, 156, 54, 9},
        {Ctl::Edit, IDC_TP_DESTINO_Z, "", 76, 154, 84, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_PM_CANCELAR, "Cancelar", 8, 176, 14, 7, WS_TABSTOP, true},
    }};
