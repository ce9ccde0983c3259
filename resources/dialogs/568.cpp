// The cross-section view (CDibujarTraDLG): the drawing window under the
// painted title bar and three lines of text in the large font below it; the
// view places both in pixels when it opens.
#include "datamgmt/CDibujarTraDLG.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(568) = {
    IDD_DIBUJAR_TRA, 185, 150, "", "System", 10, WS_POPUP | WS_BORDER,
    {
        {Ctl::Static, IDC_DT_DIBUJO, "", 0, 11, 185, 104, SS_CENTER},
        {Ctl::Static, IDC_DT_TEXTO, "", 0, 117, 185, 22, SS_LEFT},
    }};
