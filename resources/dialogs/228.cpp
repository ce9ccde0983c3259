// "Posicionamiento": the base with its "Crear" button, the instrument
// height and the horizontal correction, the status line and "Cancelar"
// (CLeaPosDlg). OK is in the caption.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CLeaPosDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(228) = {
    IDD_LEA_POS, 150, 150, "Posicionamiento", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::GroupBox, -1, "Datos del posicionamiento", 4, 2, 142, 74},
        {Ctl::Static, -1, "Nombre base", 10, 16, 50, 9},
        {Ctl::ComboBox, IDC_LPO_BASE, "", 62, 14, 50, 80, COMBO_EDITABLE},
        {Ctl::PushButton, IDC_LPO_CREAR, "Crear", 114, 13, 28, 14, WS_TABSTOP},
        {Ctl::Static, -1, "Alt. aparato", 10, 36, 50, 9},
        {Ctl::Edit, IDC_LPO_ALTURA, "", 62, 34, 80, 13, EDICION_TEXTO},
        {Ctl::Static, -1, "Corrección h.", 10, 56, 50, 9},
        {Ctl::Edit, IDC_LPO_CORRECCION, "", 62, 54, 80, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_LPO_LINEA, "", 4, 80, 142, 40},
        {Ctl::PushButton, IDC_LPO_CANCELAR, "Cancelar", 45, 124, 60, 16, WS_TABSTOP},
    }};
