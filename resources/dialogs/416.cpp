// "Intersección Recta y Círculo": the line's two points and the circle's
// centre and radius (CRectaCirculoDlg). Full screen below the painted title bar.
#include "calc/dialogs/CRectaCirculoDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(416) = {
    IDD_RECTA_CIRCULO, 246, 186, "Intersección Recta y Círculo", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_RC_GRUPO_RECTA, "Recta", 10, 20, 226, 58},
        {Ctl::Static, IDC_RC_TEXTO_P1, "Punto 1", 18, 36, 44, 9},
        {Ctl::Static, IDC_RC_ETIQUETA_P1, "", 64, 36, 130, 9},
        {Ctl::PushButton, IDC_RC_ELEGIR_P1, "...", 200, 34, 28, 12, WS_TABSTOP},
        {Ctl::Static, IDC_RC_TEXTO_P2, "Punto 2", 18, 56, 44, 9},
        {Ctl::Static, IDC_RC_ETIQUETA_P2, "", 64, 56, 130, 9},
        {Ctl::PushButton, IDC_RC_ELEGIR_P2, "...", 200, 54, 28, 12, WS_TABSTOP},
        {Ctl::GroupBox, IDC_RC_GRUPO_CIRCULO, "Círculo", 10, 86, 226, 58},
        {Ctl::Static, IDC_RC_TEXTO_CENTRO, "Centro", 18, 102, 44, 9},
        {Ctl::Static, IDC_RC_ETIQUETA_CENTRO, "", 64, 102, 130, 9},
        {Ctl::PushButton, IDC_RC_ELEGIR_CENTRO, "...", 200, 100, 28, 12, WS_TABSTOP},
        {Ctl::Static, IDC_RC_TEXTO_RADIO, "Radio", 18, 122, 44, 9},
        {Ctl::Edit, IDC_RC_RADIO, "", 64, 120, 60, 12, WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL},
    }};
