// "Dibujo de Bases": the bases view, a row of picture buttons over the
// drawing pane (CDibujarBseDlg).
#include "datamgmt/legacy/CDibujarBseDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(176) = {
    IDD_DIBUJAR_BASES, 160, 190, "Dibujo de Bases", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::BitmapButton, IDC_VISTA_ACERCAR, "", 4, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_ALEJAR, "", 23, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_VENTANA, "", 42, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_EXTENSION, "", 61, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_ANTERIOR, "", 80, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_DESPLAZAR, "", 99, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_INFORMACION, "", 118, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_DB_OPCIONES, "", 137, 2, 16, 15, WS_TABSTOP},
        {Ctl::Static, IDC_DB_AREA, "", 4, 20, 152, 166, WS_BORDER},
    }};
