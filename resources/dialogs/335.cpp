// The symbol picker (CSelectorSimbolosDlg): its controls are made at run time.
#include "datamgmt/CSelectorSimbolosDlg.h"
#include "platform/DialogTemplate.h"

OSTREL_DIALOG_TEMPLATE(335) = {IDD_SELECTOR_SIMBOLOS, 246, 186, "Dialog", "MS Sans Serif", 8, WS_POPUP, {}};
