// "Replanteo de Puntos" of the road: the chainage stake-outs
// (CReplanteoPkdEtDlg by chainage and offset, CReplanteoPkCodEtDlg by
// chainage and code). Full screen below the painted title bar: the drawing
// window on the left; on the right the chainage with the side buttons (left
// and right of the axis bar) and the offset or code button, the instrument
// line, the height, the direction and the difference lines, the station and
// the two large buttons.
// The instrument line has room for three lines: in remote mode the reading
// wraps and the pole and instrument heights follow it. The guidance lines
// below hold two lines each (a descender on the second where a side is
// named) and stop short of the window's edge, so a text that fills them
// wraps before it reaches the edge.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CReplanteoPkdEtDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(375) = {
    IDD_REPLANTEO_PK, 246, 186, "Replanteo de Puntos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_RK_CAD, "", 0, 15, 132, 172, SS_BLACKFRAME},
        {Ctl::Static, IDC_RK_ETIQUETA_PK, "Núm.", 135, 18, 16, 10},
        {Ctl::Edit, IDC_RK_PK, "", 152, 16, 48, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::RadioButton, IDC_RK_IZQUIERDA, "|", 203, 17, 20, 11, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_RK_DERECHA, "", 222, 17, 10, 11},
        {Ctl::PushButton, IDC_RK_D, "D.", 233, 16, 13, 13, WS_TABSTOP},
        {Ctl::Static, IDC_RK_LINEA, "", 135, 30, 109, 30, ETIQUETA},
        {Ctl::Static, IDC_RK_COTA, "", 135, 60, 109, 20, ETIQUETA},
        {Ctl::Static, IDC_RK_DIRECCION, "", 135, 80, 109, 19, ETIQUETA},
        {Ctl::Static, IDC_RK_DIFERENCIA, "", 135, 99, 109, 20, ETIQUETA},
        {Ctl::Static, IDC_RK_ESTACION, "Posicionamiento Actual", 135, 120, 109, 20, ETIQUETA},
        {Ctl::BitmapButton, IDC_RK_MEDIR, "Medir", 135, 141, 54, 43, WS_TABSTOP | WS_DISABLED},
        {Ctl::BitmapButton, IDC_RK_GRABAR, "Grabar", 192, 141, 54, 43, WS_TABSTOP},
    }};
