// "Ejes": the alignment-table manager (COpEjeDlg): two columns of buttons over the
// status line that names the current file.
#include "datamgmt/COpEjeDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(215) = {
    IDD_OP_EJES, 158, 110, "Ejes", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::PushButton, IDC_OP_SELECCIONAR, "Seleccionar", 4, 4, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_NUEVO, "Nuevo Fichero", 80, 4, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_BORRAR, "Borrar Fichero", 4, 24, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_EDITAR, "Editar", 80, 24, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_DIBUJAR, "Dibujar", 4, 44, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_EJE_PUNTOS, "Eje a partir de Puntos", 80, 44, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_CALCULAR, "Calcular", 4, 64, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_POLILINEA, "Convertir Polilinea", 80, 64, 74, 16, WS_TABSTOP},
    }};
