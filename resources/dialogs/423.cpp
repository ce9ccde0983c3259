// "Puntos sobre Sección" of the older stake-out screens (CRepVerticeDlg):
// the instrument line on top; the section pane with the check boxes and the
// pole height under it on the left, the large "Grabar" and the three small
// buttons on the right; below, across the whole width, the station's two
// lines, the chainage and offset, the elevation and the design-elevation
// message.
// The instrument line holds two lines: remote mode's reading and the pole
// and instrument heights.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/legacy/CRepVerticeDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(423) = {
    IDD_REP_VERTICE, 178, 141, "Puntos sobre Sección", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Static, IDC_MR_LINEA_ESTADO, "Static", 2, 1, 174, 21, ETIQUETA},
        {Ctl::Static, IDC_MR_PANEL, "", 2, 23, 104, 46, SS_SUNKEN},
        {Ctl::BitmapButton, IDC_RV_GRABAR, "Grabar", 109, 23, 67, 41, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_RV_MEDIR, "Medir", 109, 66, 21, 19, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_RV_COORDENADAS, "Coords.", 132, 66, 21, 19, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_MR_CONFIG, "Config", 155, 66, 21, 19, WS_TABSTOP},
        {Ctl::CheckBox, IDC_MR_FINO, "Fino", 2, 71, 34, 10, WS_TABSTOP},
        {Ctl::CheckBox, IDC_RV_CODIGO, "Ped. Código", 40, 71, 66, 10, WS_TABSTOP},
        {Ctl::Static, IDC_MR_ETIQUETA_JALON, "Jalón", 2, 84, 50, 8, ETIQUETA},
        {Ctl::ComboBox, IDC_MR_JALON, "", 54, 82, 52, 60, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
        {Ctl::Static, IDC_MR_ESTACION, "Posicionamiento Actual", 2, 95, 174, 19, ETIQUETA},
        {Ctl::Static, IDC_RV_PK, "", 2, 114, 174, 9, ETIQUETA},
        {Ctl::Static, IDC_RV_COTA, "", 2, 123, 174, 9, ETIQUETA},
        {Ctl::Static, IDC_RV_MENSAJE, "", 2, 132, 174, 9, ETIQUETA},
    }};
