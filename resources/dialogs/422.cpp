// "Inter. Círculo - Círculo": two circles, each a centre and a radius
// (CCirculoCirculoDlg). Full screen below the painted title bar.
#include "calc/dialogs/CCirculoCirculoDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(422) = {
    IDD_CIRCULO_CIRCULO, 246, 186, "Inter. Círculo - Círculo", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_CC_GRUPO_C1, "Círculo 1", 10, 20, 226, 58},
        {Ctl::Static, IDC_CC_TEXTO_CENTRO1, "Centro", 18, 36, 44, 9},
        {Ctl::Static, IDC_CC_ETIQUETA_C1, "", 64, 36, 130, 9},
        {Ctl::PushButton, IDC_CC_ELEGIR_C1, "...", 200, 34, 28, 12, WS_TABSTOP},
        {Ctl::Static, IDC_CC_TEXTO_RADIO1, "Radio", 18, 56, 44, 9},
        {Ctl::Edit, IDC_CC_RADIO1, "", 64, 54, 60, 12, WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL},
        {Ctl::GroupBox, IDC_CC_GRUPO_C2, "Círculo 2", 10, 86, 226, 58},
        {Ctl::Static, IDC_CC_TEXTO_CENTRO2, "Centro", 18, 102, 44, 9},
        {Ctl::Static, IDC_CC_ETIQUETA_C2, "", 64, 102, 130, 9},
        {Ctl::PushButton, IDC_CC_ELEGIR_C2, "...", 200, 100, 28, 12, WS_TABSTOP},
        {Ctl::Static, IDC_CC_TEXTO_RADIO2, "Radio", 18, 122, 44, 9},
        {Ctl::Edit, IDC_CC_RADIO2, "", 64, 120, 60, 12, WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL},
    }};
