// "Edición de Puntos": one point or base with its scale factor
// (CEdicionListadoPuntoDlg). Full screen below the painted title bar.
#include "datamgmt/CEdicionListadoPuntoDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(372) = {
    IDD_EDICION_LISTADO_PUNTO, 246, 186, "Edición de Puntos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_ELP_ETIQUETA_NOMBRE, "Nombre", 30, 30, 50, 10},
        {Ctl::Edit, IDC_ELP_NOMBRE, "", 84, 28, 110, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_ELP_ETIQUETA_X, "X", 30, 50, 50, 10},
        {Ctl::Edit, IDC_ELP_X, "", 84, 48, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_ELP_ETIQUETA_Y, "Y", 30, 70, 50, 10},
        {Ctl::Edit, IDC_ELP_Y, "", 84, 68, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_ELP_ETIQUETA_Z, "Z", 30, 90, 50, 10},
        {Ctl::Edit, IDC_ELP_Z, "", 84, 88, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_ELP_ETIQUETA_CODIGO, "Código", 30, 110, 50, 10},
        {Ctl::Edit, IDC_ELP_CODIGO, "", 84, 108, 110, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_ELP_ETIQUETA_FACTOR, "Factor", 30, 130, 50, 10},
        {Ctl::Edit, IDC_ELP_FACTOR, "", 84, 128, 110, 13, EDICION_NUMERO},
        {Ctl::PushButton, IDC_ELP_UTM, "UTM", 198, 128, 30, 13, WS_TABSTOP},
    }};
