// The graphic taking window (CTomaEjeGraDLG): the drawing window under the
// painted title bar and two lines of text in the large font below it.
#include "platform/DialogTemplate.h"
#include "survey/CTomaEjeGraDLG.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(741) = {
    IDD_TOMA_EJE_GRAFICA, 380, 262, "", "System", 10, WS_POPUP | WS_BORDER,
    {
        {Ctl::Static, IDC_TG_DIBUJO, "", 0, 11, 380, 221, SS_CENTER},
        {Ctl::Static, IDC_TG_TEXTO, "---", 4, 234, 372, 26, SS_CENTER},
    }};
