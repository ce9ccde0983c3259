// The splash (CInicioDlg): the dialog paints picture 253 itself; of its
// controls only the version label shows.
#include "app/CInicioDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(383) = {
    IDD_INICIO, 157, 117, "", "MS Sans Serif", 8, WS_POPUP | WS_BORDER,
    {
        {Ctl::Static, IDC_INICIO_VERSION, "Versión", 4, 106, 149, 9, SS_CENTER},
        {Ctl::Static, IDC_INICIO_NOMBRE, "Ostrel", 4, 4, 149, 12, SS_CENTER, true},
        {Ctl::Frame, -1, "", 2, 2, 153, 16, SS_ETCHEDFRAME, true},
        {Ctl::Frame, -1, "", 2, 20, 153, 84, SS_ETCHEDFRAME, true},
        {Ctl::Picture, IDC_INICIO_LOGOTIPO, "242", 14, 22, 128, 50, 0, true},
        {Ctl::Picture, IDC_INICIO_IMAGEN, "253", 0, 0, 157, 117, 0, true},
    }};
