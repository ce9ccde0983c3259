// "Precisión Lectura": the fine distance mode switch (CPrecisionDlg).
#include "instrument/CPrecisionDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(552) = {
    IDD_PRECISION, 130, 34, "Precisión Lectura", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::CheckBox, IDC_PR_ALTA_PRECISION, "Alta Precisión", 12, 12, 110, 10, WS_TABSTOP},
    }};
