// "Sección Sencilla" on the older stake-out frame (CRepLibreDlg): the
// section pane with the chainage, guidance and elevation beside it; the
// axis elevation's row; the large "Grabar" with the small picture buttons,
// the pole height, "Fino" and the station line beside it; the status line
// across the bottom. OK is in the caption. The status line holds two lines:
// remote mode's reading and the pole and instrument heights.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/legacy/CRepLibreDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(227) = {
    IDD_REP_LIBRE, 178, 129, "Sección Sencilla", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Static, IDC_MR_PANEL, "", 2, 2, 60, 43, SS_SUNKEN},
        {Ctl::Static, IDC_RSL_PK, "", 65, 2, 112, 10},
        {Ctl::Static, IDC_RSL_GUIA, "", 65, 12, 112, 21},
        {Ctl::Static, IDC_RSL_COTA, "", 65, 33, 112, 12},
        {Ctl::Static, IDC_RSL_ETIQUETA_COTA, "Cota", 2, 49, 17, 9},
        {Ctl::Edit, IDC_RSL_COTA_EJE, "", 19, 47, 36, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_RSL_ETIQUETA_INCREMENTO, "I.", 58, 49, 7, 9},
        {Ctl::Edit, IDC_RSL_INCREMENTO, "", 65, 47, 28, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_RSL_FIJAR_COTA, ">", 95, 47, 12, 12, WS_TABSTOP},
        {Ctl::PushButton, IDC_RSL_MEDIR_COTA, "Cota", 109, 47, 26, 12, WS_TABSTOP},
        {Ctl::CheckBox, IDC_RSL_AUTOMATICA, "A.", 139, 48, 24, 10, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_RSL_GRABAR, "Grabar", 2, 61, 54, 43, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_RSL_MEDIR, "Medir", 58, 61, 20, 18, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_RSL_COORDENADAS, "Coords.", 80, 61, 20, 18, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_MR_CONFIG, "Config", 102, 61, 20, 18, WS_TABSTOP},
        {Ctl::Static, IDC_MR_ETIQUETA_JALON, "J:", 126, 65, 8, 9},
        {Ctl::ComboBox, IDC_MR_JALON, "", 135, 63, 42, 60, COMBO_EDITABLE},
        {Ctl::CheckBox, IDC_MR_FINO, "Fino", 58, 85, 31, 10, WS_TABSTOP},
        {Ctl::Static, IDC_MR_ESTACION, "Posicionamiento Actual", 90, 81, 88, 20},
        {Ctl::Static, IDC_MR_LINEA_ESTADO, "Static", 2, 105, 176, 22},
    }};
