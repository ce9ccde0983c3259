// "Cálculo centro Círculo": the pole height, the three points, "Calcular"
// with the centre and "Grabar" on the left, the drawing on the right
// (CCalculoCentroCirculoDlg). Full screen below the painted title bar.
#include "calc/dialogs/CCalculoCentroCirculoDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(563) = {
    IDD_CENTRO_CIRCULO, 246, 186, "Cálculo centro Círculo", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_CCC_ETIQUETA_JALON, "Jalón", 8, 24, 28, 9},
        {Ctl::ComboBox, IDC_CCC_JALON, "", 40, 22, 64, 90, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
        {Ctl::PushButton, IDC_CCC_ELEGIR1, "...", 8, 42, 24, 13, WS_TABSTOP},
        {Ctl::Static, IDC_CCC_PUNTO1, "", 36, 44, 98, 9},
        {Ctl::PushButton, IDC_CCC_ELEGIR2, "...", 8, 60, 24, 13, WS_TABSTOP},
        {Ctl::Static, IDC_CCC_PUNTO2, "", 36, 62, 98, 9},
        {Ctl::PushButton, IDC_CCC_ELEGIR3, "...", 8, 78, 24, 13, WS_TABSTOP},
        {Ctl::Static, IDC_CCC_PUNTO3, "", 36, 80, 98, 9},
        {Ctl::PushButton, IDC_CCC_CALCULAR, "Calcular", 36, 98, 64, 16, WS_TABSTOP},
        {Ctl::Static, IDC_CCC_X, "Coord X", 8, 122, 126, 9},
        {Ctl::Static, IDC_CCC_Y, "Coord Y", 8, 135, 126, 9},
        {Ctl::PushButton, IDC_CCC_GRABAR, "Grabar", 36, 154, 64, 16, WS_TABSTOP},
        {Ctl::Static, IDC_CCC_DIBUJO, "", 140, 18, 102, 164, WS_BORDER},
    }};
