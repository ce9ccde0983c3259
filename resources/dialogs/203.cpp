// "Dibujo de Rasante": the vertical-alignment view, full screen below the
// painted title bar: the drawing pane, the exaggeration combo and the values
// beside it, the curve data under it (CDibujarRasDLG).
#include "datamgmt/CDibujarRasDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(203) = {
    IDD_DIBUJAR_RASANTE, 246, 172, "Dibujo de Rasante", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_DR_PANEL, "", 4, 16, 160, 132, WS_BORDER},
        {Ctl::Static, IDC_DR_ETIQUETA_FACTOR, "Factor vertical", 168, 17, 76, 10},
        {Ctl::ComboBox, IDC_DR_FACTOR, "", 168, 28, 36, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {Ctl::Static, IDC_DR_PK_INICIAL, "", 168, 45, 76, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DR_PK_FINAL, "", 168, 58, 76, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DR_COTA_MAXIMA, "", 168, 71, 76, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DR_COTA_MINIMA, "", 168, 84, 76, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DR_ETIQUETA_PK, "PK", 168, 103, 34, 10},
        {Ctl::Static, IDC_DR_PK, "", 203, 102, 41, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DR_ETIQUETA_COTA, "Cota", 168, 117, 34, 10},
        {Ctl::Static, IDC_DR_COTA, "", 203, 116, 41, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DR_ETIQUETA_PENDIENTE, "Pendiente", 168, 131, 34, 10},
        {Ctl::Static, IDC_DR_PENDIENTE, "", 203, 130, 41, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DR_ACUERDO, "", 4, 153, 240, 11, VALOR_CENTRADO},
    }};
