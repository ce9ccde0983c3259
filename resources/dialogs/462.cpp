// "Capas": the layers of a drawing window with their visibility
// (CBrenzcadCapasDlg), below its painted title bar.
#include "cad/CBrenzcadCapasDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(462) = {
    IDD_CAPAS_CAD, 178, 120, "Capas", "System", 10, WS_POPUP | WS_BORDER,
    {
        {Ctl::PushButton, IDC_CAPAS_OCULTAS, "Todas Ocultas", 23, 12, 63, 15, WS_TABSTOP},
        {Ctl::PushButton, IDC_CAPAS_VISIBLES, "Todas Visibles", 92, 12, 63, 15, WS_TABSTOP},
        {Ctl::ListView, IDC_CAPAS_LISTA, "", 3, 29, 172, 87, WS_BORDER | WS_TABSTOP | LVS_REPORT},
    }};
