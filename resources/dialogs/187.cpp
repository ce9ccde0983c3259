// "Cabezas y Pies" on the older stake-out frame (CRepCyP2Dlg). The section
// view on the left, the instrument line under it; on the right the chainage
// with "<" and ">", the horizontal angle, distance and elevation of the left
// and right design catch points, the pole height, the rod's chainage,
// guidance and elevation, the station, then "Medir", "Coords.", "Config",
// "Fino" and the large "Grabar". OK is in the caption.
// The instrument line has room for remote mode's three lines.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/legacy/CRepCyP2Dlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(187) = {
    IDD_CABEZAS_PIES_ANTERIOR, 246, 188, "Cabezas y Pies", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Static, IDC_MR_PANEL, "", 0, 0, 132, 151, SS_SUNKEN},
        {Ctl::Static, IDC_MR_LINEA_ESTADO, "Static", 2, 152, 130, 35, ETIQUETA},
        {Ctl::Static, IDC_CYP_ETIQUETA_PK, "P.K.", 135, 4, 16, 9},
        {Ctl::Edit, IDC_CYP_PK, "", 152, 2, 58, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT},
        {Ctl::PushButton, IDC_CYP_ANTERIOR, "<", 213, 2, 15, 12, WS_TABSTOP},
        {Ctl::PushButton, IDC_CYP_SIGUIENTE, ">", 230, 2, 15, 12, WS_TABSTOP},
        {Ctl::Static, IDC_CYP_ETIQUETA_AZ_IZQUIERDA, "Az. i.", 135, 17, 21, 8},
        {Ctl::Static, IDC_CYP_AZ_IZQUIERDA, "386.3256", 156, 17, 34, 8, ETIQUETA},
        {Ctl::Static, IDC_CYP_ETIQUETA_D_IZQUIERDA, "D. i.", 135, 25, 21, 8},
        {Ctl::Static, IDC_CYP_D_IZQUIERDA, "128.586", 156, 25, 34, 8, ETIQUETA},
        {Ctl::Static, IDC_CYP_ETIQUETA_Z_IZQUIERDA, "Z i.", 135, 33, 21, 8},
        {Ctl::Static, IDC_CYP_Z_IZQUIERDA, "128.586", 156, 33, 34, 8, ETIQUETA},
        {Ctl::Static, IDC_CYP_ETIQUETA_AZ_DERECHA, "Az. d.", 191, 17, 21, 8},
        {Ctl::Static, IDC_CYP_AZ_DERECHA, "386.3256", 212, 17, 34, 8, ETIQUETA},
        {Ctl::Static, IDC_CYP_ETIQUETA_D_DERECHA, "D. d.", 191, 25, 21, 8},
        {Ctl::Static, IDC_CYP_D_DERECHA, "128.586", 212, 25, 34, 8, ETIQUETA},
        {Ctl::Static, IDC_CYP_ETIQUETA_Z_DERECHA, "Z d.", 191, 33, 21, 8},
        {Ctl::Static, IDC_CYP_Z_DERECHA, "128.586", 212, 33, 34, 8, ETIQUETA},
        {Ctl::Static, IDC_MR_ETIQUETA_JALON, "J.", 135, 44, 30, 9},
        {Ctl::ComboBox, IDC_MR_JALON, "", 168, 42, 42, 80, COMBO_EDITABLE},
        {Ctl::Static, IDC_CYP_PK_MEDIDO, "", 135, 57, 111, 10, ETIQUETA},
        {Ctl::Static, IDC_CYP_GUIA, "", 135, 68, 111, 31, ETIQUETA},
        {Ctl::Static, IDC_CYP_COTA, "", 135, 100, 111, 10, ETIQUETA},
        {Ctl::Static, IDC_MR_ESTACION, "Posicionamiento Actual", 135, 112, 111, 20, ETIQUETA},
        {Ctl::BitmapButton, IDC_CYP_MEDIR, "Medir", 135, 136, 26, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_CYP_COORDENADAS, "Coords.", 163, 136, 26, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_MR_CONFIG, "Config", 135, 162, 26, 22, WS_TABSTOP},
        {Ctl::CheckBox, IDC_MR_FINO, "Fino", 163, 168, 34, 10, CASILLA_AUTOMATICA},
        {Ctl::BitmapButton, IDC_CYP_GRABAR, "Grabar", 192, 136, 54, 48, WS_TABSTOP},
    }};
