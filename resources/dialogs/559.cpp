// "Control de Talud", the measuring screen (CReplanteoControlEtDlg). Full
// screen below the painted title bar: the section drawing on the left
// (placed in pixels by the dialog), on the right the chainage, the guidance
// and the elevation lines, the instrument line, the station and the two
// large buttons. The instrument line has room for three lines: in remote
// mode the reading wraps and the pole and instrument heights follow it.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CReplanteoControlEtDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(559) = {
    IDD_REPLANTEO_CONTROL, 246, 186, "Control de Talud", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_RC_CAD, "", 0, 15, 132, 172, SS_BLACKFRAME},
        {Ctl::Static, IDC_RC_PK, "", 135, 16, 111, 12, ETIQUETA},
        {Ctl::Static, IDC_RC_GUIA, "", 135, 29, 111, 30, ETIQUETA},
        {Ctl::Static, IDC_RC_COTA, "", 135, 61, 111, 22, ETIQUETA},
        {Ctl::Static, IDC_RC_LINEA, "", 135, 85, 111, 30, ETIQUETA},
        {Ctl::Static, IDC_RC_ESTACION, "Posicionamiento Actual", 135, 117, 111, 22, ETIQUETA},
        {Ctl::BitmapButton, IDC_RC_MEDIR, "Medir", 135, 141, 54, 43, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_RC_GRABAR, "Grabar", 192, 141, 54, 43, WS_TABSTOP},
    }};
