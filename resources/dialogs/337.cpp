// "Escanear Puntos": two corners read, the angular steps, and the scan that
// the one button starts and stops (CEscanearDlg).
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "survey/CEscanearDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(337) = {
    IDD_ESCANEAR, 150, 150, "Escanear Puntos", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::PushButton, IDC_ES_PUNTO1, "Punto 1", 4, 4, 46, 14, WS_TABSTOP},
        {Ctl::Static, IDC_ES_TEXTO_PUNTO1, "", 54, 7, 92, 9},
        {Ctl::PushButton, IDC_ES_PUNTO2, "Punto 2", 4, 22, 46, 14, WS_TABSTOP},
        {Ctl::Static, IDC_ES_TEXTO_PUNTO2, "", 54, 25, 92, 9},
        {Ctl::Static, -1, "Inc. angular Horizontal", 4, 44, 90, 9},
        {Ctl::Edit, IDC_ES_PASO_H, "", 98, 42, 48, 12, EDICION_TEXTO},
        {Ctl::Static, -1, "Inc. angular Vertical", 4, 60, 90, 9},
        {Ctl::Edit, IDC_ES_PASO_V, "", 98, 58, 48, 12, EDICION_TEXTO},
        {Ctl::PushButton, IDC_ES_INICIAR, "Iniciar...", 4, 76, 60, 16, WS_TABSTOP},
        {Ctl::Static, -1, "Puntos leídos:", 70, 80, 52, 9},
        {Ctl::Static, IDC_ES_LEIDOS, "0", 124, 80, 22, 9},
        // Three lines in the status line's bold 16-pixel font: remote mode's
        // reading wraps and the pole and instrument heights follow it.
        {Ctl::Static, IdLineaEstadoLigera, "", 4, 98, 142, 38},
    }};
