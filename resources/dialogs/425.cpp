// "Cartografía": the cartography view (CDibujarCartoDlg): two rows of
// picture buttons with the query text beside the second, the map, and the
// line that carries the instrument's status, the query and the distance.
// The plain "Medir..." button does nothing and is not shown.
#include "platform/DialogTemplate.h"
#include "survey/CDibujarCartoDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(425) = {
    IDD_DIBUJAR_CARTO, 160, 196, "Cartografía", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::BitmapButton, IDC_VISTA_ACERCAR, "", 4, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_ALEJAR, "", 23, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_VENTANA, "", 42, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_EXTENSION, "", 61, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_ANTERIOR, "", 80, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_INFORMACION, "", 99, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_DC_CAPAS, "", 118, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_DC_RECORRER, "", 137, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_DESPLAZAR, "", 4, 19, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_DC_DISTANCIA, "", 23, 19, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_DC_IR_PUNTO, "", 42, 19, 16, 15, WS_TABSTOP},
        {Ctl::Static, IDC_DC_INFO, "", 62, 22, 94, 10},
        {Ctl::PushButton, IDC_DC_MEDIR, "Medir...", 110, 19, 46, 15, WS_TABSTOP, true},
        {Ctl::Static, IDC_DC_AREA, "", 4, 36, 152, 131, WS_BORDER},
        {Ctl::Static, IDC_DC_TEXTO, "", 4, 169, 152, 26},
    }};
