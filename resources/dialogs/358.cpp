// "Dato": one value asked with a label (CDatoDlg), below its painted title bar.
#include "app/dialogs/CDatoDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(358) = {
    IDD_DATO, 160, 42, "Dato", "MS Sans Serif", 8, WS_POPUP | WS_BORDER,
    {
        {Ctl::Static, IDC_DATO_ETIQUETA, "Altura", 6, 23, 62, 10},
        {Ctl::Edit, IDC_DATO_VALOR, "", 70, 20, 84, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    }};
