// "Terminal": the lines received over the text to send (CTerminalDlg).
#include "instrument/CTerminalDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(166) = {
    IDD_TERMINAL, 160, 150, "Terminal", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::ListBox, IDC_TE_LISTA, "", 5, 5, 150, 90, WS_BORDER | WS_VSCROLL},
        {Ctl::Edit, IDC_TE_TEXTO, "", 5, 100, 150, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::Static, IDC_TE_ESTADO, "", 5, 116, 150, 10},
        {Ctl::PushButton, IDC_TE_ENVIAR, "Enviar", 5, 130, 45, 14, WS_TABSTOP},
        {Ctl::PushButton, IDC_TE_RECIBIR, "Recibir", 55, 130, 45, 14, WS_TABSTOP},
        {Ctl::DefPushButton, IDOK, "OK", 110, 130, 45, 14, WS_TABSTOP},
    }};
