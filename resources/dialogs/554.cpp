// The offset or section-code entry of the road stake-out (CDesplamientoDlg):
// a label, the value and ">>", which opens the cross-section view. The
// caption, set by the opener, carries the OK button.
#include "platform/DialogTemplate.h"
#include "stakeout/CDesplamientoDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(554) = {
    IDD_DESPLAZAMIENTO, 132, 38, "", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_DS_ETIQUETA, "Altura", 6, 13, 44, 10},
        {Ctl::Edit, IDC_DS_VALOR, "", 52, 11, 54, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::PushButton, IDC_DS_SECCION, ">>", 108, 11, 18, 13, WS_TABSTOP},
    }};
