// "Tecla rápida": waits for one key (CTeClaRapidaDlg).
#include "app/dialogs/CTeClaRapidaDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(390) = {
    IDD_TECLA_RAPIDA, 120, 40, "Tecla rápida", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_TR_TEXTO, "Presione Tecla...", 10, 14, 100, 12, SS_CENTER},
    }};
