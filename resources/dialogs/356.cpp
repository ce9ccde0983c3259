// "Proyecto" (CProyectoDlg): the project choice at start-up, full screen
// below the painted title bar. The label stands above the last project's
// path, which has the room of its lines below it.
#include "datamgmt/CProyectoDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(356) = {
    IDD_PROYECTO, 180, 125, "Proyecto", "System", 10, WS_POPUP,
    {
        {Ctl::PushButton, IDC_PRO_ULTIMO, "Último Proyecto", 38, 19, 102, 20, WS_TABSTOP},
        {Ctl::PushButton, IDC_PRO_SELECCIONAR, "Seleccionar Proyecto", 38, 45, 102, 20, WS_TABSTOP},
        {Ctl::PushButton, IDC_PRO_NUEVO, "Nuevo Proyecto", 38, 71, 102, 20, WS_TABSTOP},
        {Ctl::Static, IDC_PRO_RUTA_ULTIMO, "", 3, 104, 173, 21, SS_CENTER},
        {Ctl::Static, IDC_PRO_ETIQUETA, "", 2, 95, 174, 9, SS_CENTER},
        {Ctl::BitmapButton, IDC_PRO_OCULTO, "", 0, 0, 6, 6, 0, true},
        {Ctl::BitmapButton, IDC_PRO_BITMAP, "", 8, 0, 6, 6, 0, true},
    }};
