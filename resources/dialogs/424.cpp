// "Lista de Capas": the layers of the cartography view with their
// visibility (CListaCapasDlg), below its painted title bar.
#include "datamgmt/CListaCapasDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(424) = {
    IDD_LISTA_CAPAS, 178, 150, "Lista de Capas", "System", 10, WS_POPUP | WS_BORDER,
    {
        {Ctl::PushButton, IDC_LC_OCULTAS, "Todas Ocultas", 23, 12, 63, 15, WS_TABSTOP},
        {Ctl::PushButton, IDC_LC_VISIBLES, "Todas Visibles", 92, 12, 63, 15, WS_TABSTOP},
        {Ctl::ListView, IDC_LCA_LISTA, "", 3, 29, 172, 117, WS_BORDER | WS_TABSTOP | LVS_REPORT},
    }};
