// A notice with one text and "Aceptar" (CAvisoDlg).
#include "app/dialogs/CAvisoDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(373) = {
    IDD_AVISO, 150, 70, "Aviso", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_AV_TEXTO, "", 8, 8, 134, 36, SS_CENTER},
        {Ctl::DefPushButton, IDC_AV_ACEPTAR, "Aceptar", 50, 50, 50, 14, WS_TABSTOP},
    }};
