// "Peraltes": the superelevation manager (COpPerDlg): two columns of buttons over the
// status line that names the current file.
#include "datamgmt/COpPerDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(217) = {
    IDD_OP_PERALTES, 158, 70, "Peraltes", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::PushButton, IDC_OP_SELECCIONAR, "Seleccionar", 4, 4, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_NUEVO, "Nuevo Fichero", 80, 4, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_BORRAR, "Borrar Fichero", 4, 24, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_EDITAR, "Editar", 80, 24, 74, 16, WS_TABSTOP},
    }};
