// "Ángulo a enviar": the orientation angle from readings or from coordinates
// (CSeleccionaAnguloDlg).
#include "instrument/CSeleccionaAnguloDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(322) = {
    IDD_SELECCIONA_ANGULO, 150, 70, "Ángulo a enviar", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::RadioButton, IDC_SA_LECTURAS, "", 8, 10, 12, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::Static, IDC_SA_TEXTO_LECTURAS, "", 22, 11, 124, 9},
        {Ctl::RadioButton, IDC_SA_COORDENADAS, "", 8, 28, 12, 10},
        {Ctl::Static, IDC_SA_TEXTO_COORDENADAS, "", 22, 29, 124, 9},
        {Ctl::PushButton, IDC_SA_CANCELAR, "Cancelar", 50, 48, 50, 14, WS_TABSTOP},
    }};
