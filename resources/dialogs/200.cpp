// "Edición Numérica" (CDibujarEdTraDLG): the points of one cross section in a
// list below their chainage, with the buttons that change them.
#include "datamgmt/legacy/CDibujarEdTraDLG.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(200) = {
    IDD_EDITAR_TRA_NUMERICA, 160, 150, "Edición Numérica", "MS Sans Serif", 8, WS_POPUP | WS_BORDER,
    {
        {Ctl::Static, IDC_ET_PK, "P.K.", 6, 18, 148, 10},
        {Ctl::ListView, IDC_ET_LISTA, "", 6, 30, 148, 96,
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
        {Ctl::PushButton, IDC_ET_INSERTAR, "Insertar", 6, 131, 34, 13, WS_TABSTOP},
        {Ctl::PushButton, IDC_ET_EDITAR, "Editar", 44, 131, 34, 13, WS_TABSTOP},
        {Ctl::PushButton, IDC_ET_BORRAR, "Borrar", 82, 131, 34, 13, WS_TABSTOP},
        {Ctl::PushButton, IDC_ET_CANCELAR, "Cancelar", 120, 131, 34, 13, WS_TABSTOP},
    }};
