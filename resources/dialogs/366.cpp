// "Acerca de": version, build date and driver (CAcercaDeDlg). Full screen
// below the painted title bar.
#include "app/dialogs/CAcercaDeDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(366) = {
    IDD_ACERCA_DE, 246, 186, "Acerca de Ostrel", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_AD_GRUPO, "", 8, 24, 230, 80},
        {Ctl::Static, IDC_AD_VERSION, "", 16, 38, 214, 12, SS_CENTER},
        {Ctl::Static, IDC_AD_ETIQUETA_EJECUTABLE, "Ejecutable:", 16, 60, 60, 10},
        {Ctl::Static, IDC_AD_FECHA, "", 80, 60, 150, 10},
        {Ctl::Static, IDC_AD_ETIQUETA_DRIVER, "Driver: ", 16, 78, 60, 10},
        {Ctl::Static, IDC_AD_DRIVER, "", 80, 78, 150, 10},
    }};
