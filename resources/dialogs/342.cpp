// "Dibujo de Puntos": the point view, a row of picture buttons over the
// drawing area (CDibujarPuntosDlg).
#include "datamgmt/CDibujarPuntosDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(342) = {
    IDD_DIBUJAR_PUNTOS, 160, 190, "Dibujo de Puntos", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::BitmapButton, IDC_VISTA_ACERCAR, "", 4, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_ALEJAR, "", 23, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_VENTANA, "", 42, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_EXTENSION, "", 61, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_ANTERIOR, "", 80, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_DESPLAZAR, "", 99, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_INFORMACION, "", 118, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_DP_OPCIONES, "", 137, 2, 16, 15, WS_TABSTOP},
        {Ctl::Static, IDC_DP_AREA, "", 4, 20, 152, 166, WS_BORDER},
    }};
