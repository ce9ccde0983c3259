// "Altura de Jalón": the prism pole height, listed or typed (CJalonDlg).
#include "common/CJalonDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(551) = {
    IDD_JALON, 130, 34, "Altura de Jalón", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_JA_ETIQUETA, "Jalón", 8, 12, 50, 10},
        {Ctl::ComboBox, IDC_JA_ALTURA, "", 62, 10, 60, 90, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
    }};
