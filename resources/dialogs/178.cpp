// "Cálculos": elevation and grade of the vertical alignment at a chainage
// (CCalculosRasDlg). Full screen below the painted title bar.
#include "calc/dialogs/CCalculosRasDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(178) = {
    IDD_CALCULOS_RASANTE, 246, 186, "Cálculos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_CR_ETIQUETA_PK, "P.K.", 20, 30, 60, 9},
        {Ctl::Edit, IDC_CR_PK, "", 90, 28, 90, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::PushButton, IDC_CR_CALCULAR, "Calcular", 90, 50, 66, 16, WS_TABSTOP},
        {Ctl::GroupBox, IDC_CR_RESULTADOS, "Resultados", 12, 80, 222, 56},
        {Ctl::Static, IDC_CR_ETIQUETA_COTA, "Cota", 24, 96, 70, 9},
        {Ctl::Static, IDC_CR_COTA, "Z", 110, 96, 90, 9, SS_RIGHT},
        {Ctl::Static, IDC_CR_ETIQUETA_PENDIENTE, "Pendiente", 24, 114, 70, 9},
        {Ctl::Static, IDC_CR_PENDIENTE, "Z", 110, 114, 90, 9, SS_RIGHT},
    }};
