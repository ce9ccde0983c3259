// "Manual": a reading typed in place of the instrument's (CLectManualDlg).
// Full screen below the painted title bar.
#include "instrument/CLectManualDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(209) = {
    IDD_LECTURA_MANUAL, 246, 186, "Manual", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_LM_ETIQUETA_DISTANCIA, "Dr", 40, 41, 70, 10},
        {Ctl::Edit, IDC_LM_DISTANCIA, "", 116, 38, 90, 14, EDICION_NUMERO},
        {Ctl::Static, IDC_LM_ETIQUETA_HORIZONTAL, "H", 40, 65, 70, 10},
        {Ctl::Edit, IDC_LM_HORIZONTAL, "", 116, 62, 90, 14, EDICION_NUMERO},
        {Ctl::Static, IDC_LM_ETIQUETA_VERTICAL, "V", 40, 89, 70, 10},
        {Ctl::Edit, IDC_LM_VERTICAL, "", 116, 86, 90, 14, EDICION_NUMERO},
        {Ctl::PushButton, IDC_LM_CANCELAR, "Cancelar", 40, 126, 76, 20, WS_TABSTOP},
        {Ctl::DefPushButton, IDC_LM_ACEPTAR, "Aceptar", 130, 126, 76, 20, WS_TABSTOP},
    }};
