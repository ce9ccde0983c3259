// "Replanteo de Puntos": the point stake-out (CReplanteoPuntosEtDlg). Full
// screen below the painted title bar: the drawing window on the left (placed
// in pixels by the dialog), on the right the target's name, the instrument
// line, the guidance along and across the line of sight, the height, the
// station and the two large buttons. The aiming data take three lines
// (distance, direction, height) and the station two, so neither wraps.
// Three controls of an older layout are kept hidden, and so is the line
// stake-outs' last guidance, which ">" shows. The line stake-outs' spare
// label sits over the painted title bar, beside the options button: shown,
// it would paint a square of window colour there, so it is hidden too.
// The instrument line has room for three lines: in remote mode the reading
// wraps and the pole and instrument heights follow it.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "stakeout/ReplanteoLineaEt.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(560) = {
    IDD_REPLANTEO_PUNTOS, 246, 186, "Replanteo de Puntos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_RP_CAD, "", 0, 15, 132, 172, SS_BLACKFRAME},
        {Ctl::Static, IDC_RP_ETIQUETA_NOMBRE, "N.", 135, 18, 12, 10},
        {Ctl::Edit, IDC_RP_NOMBRE, "", 148, 16, 96, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::Static, IDC_RP_LINEA, "", 135, 31, 111, 30, ETIQUETA},
        {Ctl::Static, IDC_RP_GUIA, "", 135, 62, 94, 30, ETIQUETA},
        {Ctl::PushButton, IDC_RP_DATOS, "<", 231, 65, 15, 15, WS_TABSTOP},
        {Ctl::PushButton, IDC_RP_DIFERENCIAS, ">", 231, 65, 15, 15, WS_TABSTOP},
        {Ctl::Static, IDC_RP_COTA, "", 135, 93, 111, 22, ETIQUETA},
        {Ctl::Static, IDC_RP_ESTACION, "Posicionamiento Actual", 135, 116, 111, 22, ETIQUETA},
        {Ctl::BitmapButton, IDC_RP_MEDIR, "Medir", 135, 141, 54, 43, WS_TABSTOP | WS_DISABLED},
        {Ctl::BitmapButton, IDC_RP_GRABAR, "Grabar", 192, 141, 54, 43, WS_TABSTOP | WS_DISABLED},
        {Ctl::PushButton, IDC_RP_D, "D.", 0, 0, 4, 4, 0, OCULTO},
        {Ctl::RadioButton, IDC_RP_RADIO, "|", 4, 0, 4, 4, WS_GROUP, OCULTO},
        {Ctl::RadioButton, IDC_RP_RADIO2, "", 8, 0, 4, 4, 0, OCULTO},
        {Ctl::Static, IDC_RL_DIFERENCIAS, "", 135, 62, 94, 30, ETIQUETA, OCULTO},
        {Ctl::Static, IDC_RL_AUXILIAR, "", 12, 0, 4, 4, ETIQUETA, OCULTO},
    }};
