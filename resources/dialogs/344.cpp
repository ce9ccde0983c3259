// "Base": a base name (CNombreBaseDlg).
#include "instrument/CNombreBaseDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(344) = {
    IDD_NOMBRE_BASE, 130, 34, "Base", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::Static, -1, "Nombre", 6, 12, 34, 9},
        {Ctl::Edit, IDC_NB_NOMBRE, "", 42, 10, 82, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    }};
