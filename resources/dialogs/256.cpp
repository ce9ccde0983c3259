// "Dibujo del Longitudinal": the longitudinal-profile view, full screen below
// the painted title bar: the drawing pane, the exaggeration combo, the check
// box "Rasante" and the values beside it, the clicked point and the design
// line under it (CDibujaLonDlg).
#include "datamgmt/CDibujaLonDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(256) = {
    IDD_DIBUJAR_LONGITUDINAL, 246, 172, "Dibujo del Longitudinal", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_DL_PANEL, "", 4, 16, 160, 124, WS_BORDER},
        {Ctl::Static, IDC_DL_ETIQUETA_FACTOR, "Factor vertical", 168, 17, 76, 10},
        {Ctl::ComboBox, IDC_DL_FACTOR, "", 168, 28, 36, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {Ctl::CheckBox, IDC_DL_MOSTRAR_RASANTE, "Rasante", 168, 44, 76, 11, WS_TABSTOP},
        {Ctl::Static, IDC_DL_PK_INICIAL, "", 168, 59, 76, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DL_PK_FINAL, "", 168, 72, 76, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DL_ETIQUETA_LONGITUD, "Longitud", 168, 86, 30, 10},
        {Ctl::Static, IDC_DL_LONGITUD, "", 199, 85, 45, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DL_COTA_MAXIMA, "", 168, 99, 76, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DL_COTA_MINIMA, "", 168, 112, 76, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DL_COTA_MAXIMA_OCULTA, "", 168, 125, 76, 11, VALOR_CENTRADO, true},
        {Ctl::Static, IDC_DL_COTA_MINIMA_OCULTA, "", 168, 125, 76, 11, VALOR_CENTRADO, true},
        {Ctl::Static, IDC_DL_PUNTO, "", 4, 144, 240, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DL_RASANTE, "", 4, 157, 240, 11, VALOR_CENTRADO},
    }};
