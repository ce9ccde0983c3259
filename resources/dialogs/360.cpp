// The reserved codes (CCodigosReservDlg), one row each: label, code and the
// button that opens the codes library's grid to choose it. Only the
// longitudinal-profile row is shown; the dialog hides the other two.
#include "datamgmt/legacy/CCodigosReservDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(360) = {
    IDD_CODIGOS_RESERVADOS, 246, 186, "Códigos Reservados", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_CRS_ETIQUETA_EJE, "Código de eje", 10, 62, 226, 10},
        {Ctl::Edit, IDC_CRS_EJE, "", 10, 74, 170, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_CRS_ELEGIR_EJE, "Elegir", 186, 74, 50, 13, WS_TABSTOP},
        {Ctl::Static, IDC_CRS_ETIQUETA_TRA, "Código de transversales", 10, 96, 226, 10},
        {Ctl::Edit, IDC_CRS_TRA, "", 10, 108, 170, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_CRS_ELEGIR_TRA, "Elegir", 186, 108, 50, 13, WS_TABSTOP},
        {Ctl::Static, IDC_CRS_ETIQUETA_LON, "Código de longitudinales", 10, 28, 226, 10},
        {Ctl::Edit, IDC_CRS_LON, "", 10, 40, 170, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_CRS_ELEGIR_LON, "Elegir", 186, 40, 50, 13, WS_TABSTOP},
    }};
