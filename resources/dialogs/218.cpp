// "Puntos": the points manager (COpPunDlg): two columns of buttons over the
// status line that names the current file. One button of an older layout is kept hidden.
#include "datamgmt/COpPunDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(218) = {
    IDD_OP_PUNTOS, 158, 130, "Puntos", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::PushButton, IDC_OP_SELECCIONAR, "Seleccionar", 4, 4, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_NUEVO, "Nuevo Fichero", 80, 4, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_BORRAR, "Borrar Fichero", 4, 24, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_EDITAR, "Editar", 80, 24, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_DIBUJAR, "Dibujar", 4, 44, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_LISTADO, "Listado", 80, 44, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_TOMAR_PUNTOS, "Tomar Puntos", 4, 64, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_TRASLADAR, "Trasladar Puntos", 80, 64, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_GIRAR, "Girar Puntos", 4, 84, 74, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_MALLA, "Generar Malla", 0, 0, 4, 4, 0, OCULTO},
    }};
