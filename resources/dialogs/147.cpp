// "Búsqueda de Elementos": one record of a data file picked or searched
// (CBusquedaElemDLG). Full screen below the painted title bar.
#include "common/CBusquedaElemDLG.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(147) = {
    IDD_BUSQUEDA_ELEMENTOS, 246, 186, "Búsqueda de Elementos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_BE_ETIQUETA, "etiq1", 48, 32, 31, 11},
        {Ctl::Edit, IDC_BE_CLAVE, "", 50, 30, 96, 13, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
        {Ctl::ListBox, IDC_BE_LISTA, "", 50, 48, 96, 110, WS_VSCROLL | WS_BORDER | LBS_NOTIFY | WS_TABSTOP},
        {Ctl::PushButton, IDC_BE_BUSCAR, "Buscar", 152, 30, 44, 13, WS_TABSTOP},
    }};
