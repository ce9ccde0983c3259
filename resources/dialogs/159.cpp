// "Puntos Normales": the design line's two points, chosen one by one or
// taken from the drawing, the line's length, direction and fall, and for
// normal points the distances along and to the line with their picture;
// the thickness, the description check and the button that starts the
// stake-out (CReplanteoPNormalesDLG).
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "stakeout/CReplanteoPNormalesDLG.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(159) = {
    IDD_REPLANTEO_NORMALES, 160, 176, "Puntos Normales", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_PN_ETIQUETA_P1, "Punto 1 (P1)", 6, 7, 48, 9},
        {Ctl::PushButton, IDC_PN_ELEGIR_P1, "...", 56, 5, 18, 12, WS_TABSTOP},
        {Ctl::Static, IDC_PN_P1, "*", 78, 7, 76, 9},
        {Ctl::Static, IDC_PN_ETIQUETA_P2, "Punto 2 (P2)", 6, 23, 48, 9},
        {Ctl::PushButton, IDC_PN_ELEGIR_P2, "...", 56, 21, 18, 12, WS_TABSTOP},
        {Ctl::Static, IDC_PN_P2, "*", 78, 23, 76, 9},
        {Ctl::PushButton, IDC_PN_GRAFICO, "Grafico...", 6, 37, 60, 14, WS_TABSTOP},
        {Ctl::Static, IDC_PN_INFO, "", 6, 54, 148, 18},
        {Ctl::GroupBox, IDC_PN_GRUPO, "", 4, 73, 152, 48},
        {Ctl::Static, IDC_PN_ETIQUETA_ORIGEN, "Dist.al origen", 10, 85, 54, 9},
        {Ctl::Edit, IDC_PN_ORIGEN, "", 66, 83, 50, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_PN_ETIQUETA_RECTA, "Dist.a recta", 10, 103, 54, 9},
        {Ctl::Edit, IDC_PN_RECTA, "", 66, 101, 50, 12, EDICION_NUMERO},
        {Ctl::Picture, IDC_PN_DIBUJO, "298", 122, 82, 30, 34},
        {Ctl::Static, IDC_PN_ETIQUETA_ESPESOR, "Espesor", 10, 129, 54, 9},
        {Ctl::Edit, IDC_PN_ESPESOR, "0.000", 66, 127, 50, 12, EDICION_NUMERO},
        {Ctl::CheckBox, IDC_PN_PEDIR_CODIGO, "Pedir Código", 6, 145, 80, 10, WS_TABSTOP},
        {Ctl::PushButton, IDC_PN_ACEPTAR, "Replantear", 96, 156, 58, 16, WS_TABSTOP},
    }};
