// "Comprueba Orientación": the instrument's live horizontal angle against the
// angle sent (CCompruebaOrientacionDlg). "Aceptar" and "Anular" are kept
// hidden; the caption's button and the keys close it.
#include "instrument/CCompruebaOrientacionDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(553) = {
    IDD_COMPRUEBA_ORIENTACION, 150, 124, "Comprueba Orientación", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::GroupBox, -1, "Informe de Orientación", 4, 2, 142, 52},
        {Ctl::Static, IDC_CO_ENVIADO, "", 10, 14, 130, 10},
        {Ctl::Static, IDC_CO_ACTUAL, "", 10, 26, 130, 10},
        {Ctl::Static, IDC_CO_DIFERENCIA, "", 10, 38, 130, 10},
        // Three lines in the status line's bold 16-pixel font: remote mode's
        // reading wraps and the pole and instrument heights follow it.
        {Ctl::Static, IdLineaEstadoLigera, "", 4, 58, 142, 38},
        {Ctl::PushButton, IDC_CO_ORIENTAR_DE_NUEVO, "Orientar de nuevo >>>", 36, 102, 110, 16,
         WS_TABSTOP | WS_DISABLED},
        {Ctl::PushButton, IDC_CO_ACEPTAR, "Aceptar", 0, 0, 4, 4, WS_TABSTOP | WS_DISABLED, true},
        {Ctl::PushButton, IDC_CO_ANULAR, "Anular", 4, 0, 4, 4, WS_TABSTOP, true},
    }};
