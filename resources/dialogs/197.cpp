// "Distancia entre Puntos": the two points and the results (CCalculosDisDlg).
// Full screen below the painted title bar.
#include "calc/dialogs/CCalculosDisDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(197) = {
    IDD_CALCULOS_DISTANCIA, 246, 186, "Distancia entre Puntos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_CD_ETIQUETA_INICIAL, "Pt. Inicial", 20, 26, 50, 9},
        {Ctl::Edit, IDC_CD_INICIAL, "", 74, 24, 110, 12, EDICION_TEXTO},
        {Ctl::PushButton, IDC_CD_ELEGIR_INICIAL, "...", 190, 24, 28, 12, WS_TABSTOP},
        {Ctl::Static, IDC_CD_ETIQUETA_FINAL, "Pt. Final", 20, 44, 50, 9},
        {Ctl::Edit, IDC_CD_FINAL, "", 74, 42, 110, 12, EDICION_TEXTO},
        {Ctl::PushButton, IDC_CD_ELEGIR_FINAL, "...", 190, 42, 28, 12, WS_TABSTOP},
        {Ctl::PushButton, IDC_CD_CALCULAR, "Calcular", 90, 62, 66, 16, WS_TABSTOP},
        {Ctl::GroupBox, IDC_CD_GRUPO, "Resultados", 12, 86, 222, 86},
        {Ctl::Static, IDC_CD_ETIQUETA_DISTANCIA, "Distancia", 24, 102, 70, 9},
        {Ctl::Static, IDC_CD_DISTANCIA, "Distancia", 110, 102, 80, 9, SS_RIGHT},
        {Ctl::Static, IDC_CD_ETIQUETA_AZIMUT, "Azimut", 24, 119, 70, 9},
        {Ctl::Static, IDC_CD_AZIMUT, "Azimut", 110, 119, 80, 9, SS_RIGHT},
        {Ctl::Static, IDC_CD_ETIQUETA_DIFCOTA, "Dif. cota", 24, 136, 70, 9},
        {Ctl::Static, IDC_CD_DIFCOTA, "Difcota", 110, 136, 80, 9, SS_RIGHT},
        {Ctl::Static, IDC_CD_ETIQUETA_PENDIENTE, "Pendiente", 24, 153, 70, 9},
        {Ctl::Static, IDC_CD_PENDIENTE, "Pendiente", 110, 153, 80, 9, SS_RIGHT},
    }};
