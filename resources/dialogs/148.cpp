// "Configuración": the working mode (CConfigModoDLG). Full screen below the
// painted title bar: the instrument and corrections on the left, the
// stake-out on the right.
#include "instrument/CConfigModoDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(148) = {
    IDD_CONFIG_MODO, 246, 186, "Configuración", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_CM_GRUPO_EQUIPO, "Equipo", 4, 20, 118, 50},
        {Ctl::CheckBox, IDC_CM_BARRA_ESTADO, "Barra de estado", 10, 31, 108, 11, CON_TABULADOR},
        {Ctl::CheckBox, IDC_CM_ALTA_PRECISION, "Modo fino", 10, 43, 108, 11, CON_TABULADOR},
        {Ctl::CheckBox, IDC_CM_TILT, "Compensadores", 10, 55, 108, 11, CON_TABULADOR},
        {Ctl::GroupBox, IDC_CM_GRUPO_CORRECCIONES, "Correcciones", 4, 74, 118, 38},
        {Ctl::CheckBox, IDC_CM_ESFERICIDAD, "Esfericidad y refracción", 10, 85, 108, 11, CON_TABULADOR},
        {Ctl::CheckBox, IDC_CM_NIVEL_MAR, "Nivel del mar", 10, 97, 108, 11, CON_TABULADOR},
        {Ctl::GroupBox, IDC_CM_GRUPO_REPLANTEO, "Replanteo", 124, 20, 118, 162},
        {Ctl::GroupBox, IDC_CM_GRUPO_TOLERANCIAS, "Tolerancias", 128, 30, 110, 38},
        {Ctl::Static, IDC_CM_ETIQUETA_LONG, "Longitudinal", 132, 41, 54, 10},
        {Ctl::Edit, IDC_CM_TOL_LONGITUDINAL, "", 190, 39, 44, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_CM_ETIQUETA_TRANS, "Transversal", 132, 54, 54, 10},
        {Ctl::Edit, IDC_CM_TOL_TRANSVERSAL, "", 190, 52, 44, 12, EDICION_NUMERO},
        {Ctl::CheckBox, IDC_CM_GRABAR_PUNTO, "Grabar punto replanteado", 130, 72, 108, 11, CON_TABULADOR},
        {Ctl::CheckBox, IDC_CM_PROLONGA_EJE, "Prolongar eje", 130, 84, 108, 11, CON_TABULADOR},
        {Ctl::CheckBox, IDC_CM_AVISO_ORIENTACION, "Aviso de orientación", 130, 96, 108, 11, CON_TABULADOR},
        {Ctl::GroupBox, IDC_CM_GRUPO_VISTA, "Vista", 128, 110, 110, 38},
        {Ctl::RadioButton, IDC_CM_VISTA_PLANO, "Plano", 134, 121, 100, 11, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_CM_VISTA_BURBUJA, "Burbuja", 134, 133, 100, 11},
        {Ctl::Static, IDC_CM_ETIQUETA_DIST, "Dist. mínima", 132, 155, 54, 10},
        {Ctl::Edit, IDC_CM_DIST_MINIMA, "", 190, 153, 44, 12, EDICION_NUMERO},
    }};
