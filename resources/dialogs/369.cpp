// "Dibujo de Superficie": the surface view, a row of picture buttons, the
// elevation line and the drawing pane (CDibujarSuperficieDLG).
#include "datamgmt/legacy/CDibujarSuperficieDLG.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(369) = {
    IDD_DIBUJAR_SUPERFICIE, 160, 200, "Dibujo de Superficie", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::BitmapButton, IDC_VISTA_ACERCAR, "", 4, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_ALEJAR, "", 23, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_VENTANA, "", 42, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_EXTENSION, "", 61, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_ANTERIOR, "", 80, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_DESPLAZAR, "", 99, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_DS_COTA, "", 118, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_DS_PERFIL, "", 137, 2, 16, 15, WS_TABSTOP},
        {Ctl::Static, IDC_DS_TEXTO_COTA, "", 4, 20, 152, 10, SS_LEFT},
        {Ctl::Static, IDC_DS_AREA, "", 4, 31, 152, 165, WS_BORDER},
    }};
