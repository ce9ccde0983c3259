// "Listado": the full listing of points, bases or field-book records with
// its action buttons (CListadoCompletoDlg). Full screen below the painted
// title bar; the two field-book buttons share the places of the others and
// show only in the extra-buttons mode.
#include "datamgmt/CListadoCompletoDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(301) = {
    IDD_LISTADO_COMPLETO, 246, 186, "Listado", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::ListView, IDC_LC_LISTA, "", 6, 22, 234, 136,
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
        {Ctl::PushButton, IDC_LC_INSERTAR, "Insertar", 18, 164, 60, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_LC_EDITAR, "Editar", 93, 164, 60, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_LC_BORRAR, "Borrar", 168, 164, 60, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_LC_EDITAR_LECTURA, "Editar", 55, 164, 60, 16, WS_TABSTOP, true},
        {Ctl::PushButton, IDC_LC_BORRAR_LECTURA, "Borrar", 131, 164, 60, 16, WS_TABSTOP, true},
    }};
