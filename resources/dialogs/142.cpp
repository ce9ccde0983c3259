// "Dibujo del Eje": the alignment view, the row of tool buttons over the
// drawing pane and the query's six values under it (CDibujarEjeDLG).
#include "datamgmt/CDibujarEjeDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(142) = {
    IDD_DIBUJAR_EJE, 160, 190, "Dibujo del Eje", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::BitmapButton, IDC_VISTA_ACERCAR, "", 4, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_ALEJAR, "", 23, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_VENTANA, "", 42, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_EXTENSION, "", 61, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_ANTERIOR, "", 80, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_DESPLAZAR, "", 99, 2, 16, 15, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VISTA_INFORMACION, "", 118, 2, 16, 15, WS_TABSTOP},
        {Ctl::Static, IDC_DE_PANEL, "", 4, 20, 152, 122, WS_BORDER},
        {Ctl::Static, IDC_DE_ETIQUETA_PK, "PK", 4, 148, 22, 10},
        {Ctl::Static, IDC_DE_PK, "", 27, 147, 52, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DE_ETIQUETA_DESPLAZAMIENTO, "Desplaz.", 82, 148, 29, 10},
        {Ctl::Static, IDC_DE_DESPLAZAMIENTO, "", 111, 147, 45, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DE_ETIQUETA_X, "X", 4, 162, 22, 10},
        {Ctl::Static, IDC_DE_X, "", 27, 161, 52, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DE_ETIQUETA_Y, "Y", 82, 162, 28, 10},
        {Ctl::Static, IDC_DE_Y, "", 111, 161, 45, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DE_ETIQUETA_RADIO, "Radio", 4, 176, 22, 10},
        {Ctl::Static, IDC_DE_RADIO, "", 27, 175, 52, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DE_ETIQUETA_AZIMUT, "Azimut", 82, 176, 28, 10},
        {Ctl::Static, IDC_DE_AZIMUT, "", 111, 175, 45, 11, VALOR_CENTRADO},
    }};
