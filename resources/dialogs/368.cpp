// "Superficies": the surfaces manager (COpSupDlg): two columns of buttons over the
// status line that names the current file.
#include "datamgmt/COpSupDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(368) = {
    IDD_OP_SUPERFICIES, 158, 70, "Superficies", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::PushButton, IDC_OP_SELECCIONAR, "Seleccionar", 4, 4, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_BORRAR, "Borrar Fichero", 80, 4, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_DIBUJAR, "Ver", 4, 24, 74, 16, WS_TABSTOP},
    }};
