// The drawing window dialog (CCadDlg): the drawing window under the painted
// title bar and a text line below it.
#include "cad/CCadDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(478) = {
    IDD_CAD, 380, 262, "CAD", "System", 10, WS_POPUP | WS_BORDER,
    {
        {Ctl::Static, IDC_CAD_DIBUJO, "", 0, 11, 380, 231, SS_CENTER},
        {Ctl::Static, IDC_CAD_TEXTO, "Static", 105, 245, 169, 10, SS_CENTER},
    }};
