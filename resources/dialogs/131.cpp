// "Componentes" (CProVerDLG): the files of the current project. The hidden
// controls of single data kinds that the dialog never shows are left out.
#include "datamgmt/CProVerDLG.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(131) = {
    IDD_COMPONENTES, 178, 124, "Componentes", "System", 10, WS_POPUP,
    {
        {Ctl::Static, IDC_CMP_ETIQUETA, "Proyecto", 12, 17, 30, 8},
        {Ctl::Static, IDC_CMP_NOMBRE, "", 51, 17, 60, 10},
        {Ctl::ListView, IDC_CMP_LISTA, "", 9, 27, 160, 77,
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
        {Ctl::PushButton, IDC_CMP_SELECCIONAR, "Seleccionar", 28, 107, 49, 13, WS_TABSTOP},
        {Ctl::PushButton, IDC_CMP_SUPRIMIR, "Suprimir", 101, 107, 49, 13, WS_TABSTOP},
    }};
