// "Editar": one WMS server's name and address (CWmsEditarDlg). Full screen
// below the painted title bar.
#include "exchange/CWmsEditarDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(897) = {
    IDD_WMS_EDITAR, 246, 172, "Editar", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, -1, "Nombre", 12, 26, 200, 9},
        {Ctl::Edit, IDC_WMS_NOMBRE, "", 12, 36, 222, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::Static, -1, "URL", 12, 58, 200, 9},
        {Ctl::Edit, IDC_WMS_URL, "", 12, 68, 222, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    }};
