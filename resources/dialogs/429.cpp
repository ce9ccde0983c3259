// "Base Estación": the station and instrument height of a resection
// (CIntInvesaEntradaDlg), a small window below its painted title bar.
#include "instrument/CIntInvesaEntradaDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(429) = {
    IDD_INT_INV_ENTRADA, 160, 64, "Base Estación", "MS Sans Serif", 8, WS_POPUP | WS_BORDER,
    {
        {Ctl::Static, IDC_IIE_ETIQUETA_NOMBRE, "Base Estación", 6, 24, 56, 9},
        {Ctl::Edit, IDC_IIE_NOMBRE, "", 64, 22, 66, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_IIE_ELEGIR, "...", 134, 22, 20, 13, WS_TABSTOP},
        {Ctl::Static, IDC_IIE_ETIQUETA_ALTURA, "Alt. aparato", 6, 44, 56, 9},
        {Ctl::Edit, IDC_IIE_ALTURA, "", 64, 42, 50, 13, EDICION_TEXTO},
    }};
