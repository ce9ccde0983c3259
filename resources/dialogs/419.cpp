// The battery wait (CAvisoBateriaDlg): one line of text.
#include "instrument/CAvisoBateriaDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(419) = {
    IDD_AVISO_BATERIA, 150, 30, "", "MS Sans Serif", 8, WS_POPUP | WS_BORDER,
    {
        {Ctl::Static, IDC_AB_TEXTO, "Comprobando batería de estación...", 6, 10, 138, 10, SS_CENTER},
    }};
