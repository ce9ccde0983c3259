// "Posicionamiento": the instrument height and horizontal correction of a
// station set-up (CEditarPosLevDlg). Full screen below the painted title bar.
#include "datamgmt/CEditarPosLevDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(451) = {
    IDD_EDITAR_POS_LEV, 246, 186, "Posicionamiento", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_PSL_ESTACION, "", 20, 28, 200, 10},
        {Ctl::Static, IDC_PSL_PUNTOS, "", 20, 42, 200, 10},
        {Ctl::Static, IDC_PSL_ETIQUETA_ALTURA, "Altura Aparato", 20, 68, 90, 10},
        {Ctl::Edit, IDC_PSL_ALTURA, "", 116, 66, 90, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_PSL_ETIQUETA_CORRECCION, "Corrección Horizontal", 20, 88, 90, 10},
        {Ctl::Edit, IDC_PSL_CORRECCION, "", 116, 86, 90, 13, EDICION_NUMERO},
    }};
