// "Geodesia": UTM zone and spheroid (CConfigGeodesiaDLG).
#include "calc/dialogs/CConfigGeodesiaDLG.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(213) = {
    IDD_CONFIG_GEODESIA, 120, 132, "Geodesia", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::Static, -1, "Huso", 10, 10, 40, 9},
        {Ctl::Edit, IDC_CG_HUSO, "", 56, 8, 54, 12, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
        {Ctl::Static, -1, "Elipsoide", 10, 28, 100, 9},
        {Ctl::ListBox, IDC_CG_ELIPSOIDE, "", 10, 40, 100, 84, WS_VSCROLL | WS_BORDER | LBS_NOTIFY | WS_TABSTOP},
    }};
