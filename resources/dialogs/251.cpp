// "Teclado": the edit line and buttons above the painted keys (CTecladoDlg).
// The keys are laid out in pixels from the client's bottom: the numeric pad
// takes the 224 pixels above it, so the dialog is tall enough for the pad to
// sit below the buttons with this font's dialog units.
#include "app/dialogs/CTecladoDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(251) = {
    IDD_TECLADO, 178, 192, "Teclado", "System", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Edit, IDC_TK_EDICION, "", 5, 5, 170, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::DefPushButton, IDOK, "OK", 123, 20, 50, 15, WS_TABSTOP},
        {Ctl::PushButton, IDC_TK_BORRAR, "Borrar", 5, 20, 35, 15, WS_TABSTOP},
        {Ctl::PushButton, IDC_TK_IZQUIERDA, "<", 42, 20, 15, 15, WS_TABSTOP},
        {Ctl::PushButton, IDC_TK_DERECHA, ">", 59, 20, 15, 15, WS_TABSTOP},
        {Ctl::PushButton, IDC_TK_MAYUSCULAS, "abc", 76, 20, 23, 15, WS_TABSTOP},
        {Ctl::PushButton, IDC_TK_ESPACIO, "", 101, 20, 20, 15, WS_TABSTOP},
    }};
