// A table in a list view with its edit, insert, delete and copy buttons
// (CTopoGeo). Full screen below the painted title bar.
#include "exchange/CTopoGeo.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(352) = {
    IDD_TOPO_GEO, 246, 172, "", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::ListView, IDC_TG_LISTA, "", 6, 20, 234, 122, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
        {Ctl::BitmapButton, IDC_TG_EDITAR, "Editar", 40, 146, 22, 21, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_TG_INSERTAR, "Insertar", 84, 146, 22, 21, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_TG_ELIMINAR, "Eliminar", 128, 146, 22, 21, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_TG_COPIAR, "Copiar", 172, 146, 22, 21, WS_TABSTOP},
    }};
