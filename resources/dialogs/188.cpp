// "Control de Talud" of the older stake-out screens (CRepControl2Dlg): the
// section drawn with the rod on the left; on the right the chainage, the
// guidance and the elevation lines, the instrument line and the station;
// below, the pole height, "Modo Fino", "Medir", "Coords.", "Config" and
// the large "Grabar". OK is in the caption.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/legacy/CRepControl2Dlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(188) = {
    IDD_REP_CONTROL2, 246, 186, "Control de Talud", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Static, IDC_MR_PANEL, "", 2, 2, 130, 130, SS_SUNKEN},
        {Ctl::Static, IDC_RC2_PK, "", 136, 2, 108, 11, ETIQUETA},
        {Ctl::Static, IDC_RC2_GUIA, "", 136, 14, 108, 36, ETIQUETA},
        {Ctl::Static, IDC_RC2_COTA, "", 136, 51, 108, 20, ETIQUETA},
        {Ctl::Static, IDC_MR_LINEA_ESTADO, "Static", 136, 72, 108, 37, ETIQUETA},
        {Ctl::Static, IDC_MR_ESTACION, "Posicionamiento Actual", 136, 110, 108, 24, ETIQUETA},
        {Ctl::Static, IDC_MR_ETIQUETA_JALON, "Jalón", 2, 137, 48, 9},
        {Ctl::ComboBox, IDC_MR_JALON, "", 2, 147, 48, 80, COMBO_EDITABLE},
        {Ctl::CheckBox, IDC_MR_FINO, "Modo Fino", 2, 166, 56, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
        {Ctl::BitmapButton, IDC_RC2_MEDIR, "Medir", 58, 137, 22, 21, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_RC2_COORDENADAS, "Coords.", 84, 137, 22, 21, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_MR_CONFIG, "Config", 110, 137, 22, 21, BS_OWNERDRAW | WS_TABSTOP},
        {Ctl::BitmapButton, IDC_RC2_GRABAR, "Grabar", 190, 137, 54, 42, WS_TABSTOP},
    }};
