// "Comprobación Cálculo": the forward and reciprocal readings of a target
// compared (CCalEstDobleDlg). Full screen below the painted title bar: the
// heading, rows "Ida", "Vuelta" and "Errores" with a distance and a height
// difference each, the angle text and three buttons.
#include "platform/DialogTemplate.h"
#include "survey/CCalEstDobleDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(449) = {
    IDD_CAL_EST_DOBLE, 246, 186, "Comprobación Cálculo", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_CED_CABECERA, "", 6, 22, 234, 10},
        {Ctl::GroupBox, IDC_CED_ETIQUETA_IDA, "Ida", 6, 34, 234, 24},
        {Ctl::Static, IDC_CED_ETIQUETA_DIST_IDA, "Dist.", 12, 44, 34, 10},
        {Ctl::Static, IDC_CED_DIST_IDA, "", 46, 44, 66, 10, SS_RIGHT},
        {Ctl::Static, IDC_CED_ETIQUETA_DESN_IDA, "Desn.", 126, 44, 34, 10},
        {Ctl::Static, IDC_CED_DESN_IDA, "", 160, 44, 66, 10, SS_RIGHT},
        {Ctl::GroupBox, IDC_CED_ETIQUETA_VUELTA, "Vuelta", 6, 60, 234, 24},
        {Ctl::Static, IDC_CED_ETIQUETA_DIST_VUELTA, "Dist.", 12, 70, 34, 10},
        {Ctl::Static, IDC_CED_DIST_VUELTA, "", 46, 70, 66, 10, SS_RIGHT},
        {Ctl::Static, IDC_CED_ETIQUETA_DESN_VUELTA, "Desn.", 126, 70, 34, 10},
        {Ctl::Static, IDC_CED_DESN_VUELTA, "", 160, 70, 66, 10, SS_RIGHT},
        {Ctl::GroupBox, IDC_CED_ETIQUETA_ERRORES, "Errores", 6, 86, 234, 24},
        {Ctl::Static, IDC_CED_ETIQUETA_DIST_ERROR, "Dist.", 12, 96, 34, 10},
        {Ctl::Static, IDC_CED_ERROR_DIST, "", 46, 96, 66, 10, SS_RIGHT},
        {Ctl::Static, IDC_CED_ETIQUETA_DESN_ERROR, "Desn.", 126, 96, 34, 10},
        {Ctl::Static, IDC_CED_ERROR_DESN, "", 160, 96, 66, 10, SS_RIGHT},
        {Ctl::Static, IDC_CED_ANGULO, "", 6, 114, 234, 10},
        {Ctl::PushButton, IDC_CED_GRABAR, "Grabar", 6, 130, 72, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_CED_EDITAR, "Editar", 87, 130, 72, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_CED_CANCELAR, "Cancelar", 168, 130, 72, 18, WS_TABSTOP},
    }};
