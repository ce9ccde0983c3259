// "Bases": the bases manager (COpBseDlg): two columns of buttons over the
// status line that names the current file.
#include "datamgmt/COpBseDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(214) = {
    IDD_OP_BASES, 158, 110, "Bases", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::PushButton, IDC_OP_SELECCIONAR, "Seleccionar", 4, 4, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_NUEVO, "Nuevo Fichero", 80, 4, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_BORRAR, "Borrar Fichero", 4, 24, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_EDITAR, "Editar", 80, 24, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_DIBUJAR, "Dibujar", 4, 44, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_LISTADO, "Listado", 80, 44, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_TOMAR_BASE, "Tomar Base", 4, 64, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_CREAR_BASE, "Crear Base", 80, 64, 74, 16, WS_TABSTOP},
    }};
