// "Códigos": the code of the next point (CCodigosDlg). A small dialog below
// its painted title bar; the combo's place goes to the code entry, the three
// line buttons and the cancel button are kept hidden from an older layout.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "survey/CCodigosDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(474) = {
    IDD_CODIGOS, 150, 62, "Códigos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_CO_ETIQUETA, "Código", 6, 24, 40, 10},
        {Ctl::ComboBox, IDC_CO_COMBO, "", 6, 36, 80, 100, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
        {Ctl::PushButton, IDC_CO_INICIO, "I", 6, 52, 14, 10, WS_TABSTOP},
        {Ctl::PushButton, IDC_CO_FIN, "F", 22, 52, 14, 10, WS_TABSTOP},
        {Ctl::PushButton, IDC_CO_CIERRE, "C", 38, 52, 14, 10, WS_TABSTOP},
        {Ctl::PushButton, IDC_CO_CANCELAR, "Cancelar", 100, 50, 40, 10, WS_TABSTOP, OCULTO},
    }};
