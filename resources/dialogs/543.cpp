// The main window (CMenuInicioDlg): no controls of its own; the base dialog
// paints its title bar and the six picture buttons over the full screen.
#include "app/menus/CMenuInicioDlg.h"
#include "platform/DialogTemplate.h"

OSTREL_DIALOG_TEMPLATE(543) = {
    IDD_MENU_INICIO, 246, 186, "Ostrel", "MS Sans Serif", 8, WS_POPUP, {}};
