// "Orientación Manual": station, instrument height and correction typed in
// (COrientarManualDlg).
#include "instrument/COrientarManualDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(388) = {
    IDD_ORIENTAR_MANUAL, 150, 64, "Orientación Manual", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Static, IDC_OM_ETIQUETA_ESTACION, "B. Estación", 6, 8, 54, 9},
        {Ctl::Edit, IDC_OM_ESTACION, "", 62, 6, 60, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_OM_BUSCAR, "...", 126, 6, 20, 13, WS_TABSTOP},
        {Ctl::Static, IDC_OM_ETIQUETA_ALTURA, "Alt. aparato", 6, 26, 54, 9},
        {Ctl::Edit, IDC_OM_ALTURA, "", 62, 24, 50, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_OM_ETIQUETA_CORRECCION, "Corrección", 6, 44, 54, 9},
        {Ctl::Edit, IDC_OM_CORRECCION, "", 62, 42, 60, 13, EDICION_TEXTO},
    }};
