// "Cálculo de Puntos": chainage and offset in, the point of the alignment
// with its azimuth, radius, elevation and grade out (CCalculosCalDlg).
// Full screen below the painted title bar.
#include "calc/dialogs/CCalculosCalDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(177) = {
    IDD_CALCULOS_PUNTOS, 246, 186, "Cálculo de Puntos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_CP_ETIQUETA_PK, "P.K.", 20, 26, 60, 9},
        {Ctl::Edit, IDC_CP_PK, "", 90, 24, 90, 12, EDICION_TEXTO},
        {Ctl::Static, IDC_CP_ETIQUETA_DESPLAZAMIENTO, "Desplazamiento", 20, 44, 64, 9},
        {Ctl::Edit, IDC_CP_DESPLAZAMIENTO, "", 90, 42, 90, 12, EDICION_TEXTO},
        {Ctl::PushButton, IDC_CP_CALCULAR, "Calcular", 90, 60, 66, 16, WS_TABSTOP},
        {Ctl::Static, IDC_CP_ETIQUETA_X, "X", 24, 88, 60, 9},
        {Ctl::Static, IDC_CP_X, "", 110, 88, 90, 9, SS_RIGHT},
        {Ctl::Static, IDC_CP_ETIQUETA_Y, "Y", 24, 102, 60, 9},
        {Ctl::Static, IDC_CP_Y, "", 110, 102, 90, 9, SS_RIGHT},
        {Ctl::Static, IDC_CP_ETIQUETA_COTA, "Cota", 24, 116, 60, 9},
        {Ctl::Static, IDC_CP_COTA, "", 110, 116, 90, 9, SS_RIGHT},
        {Ctl::Static, IDC_CP_ETIQUETA_AZIMUT, "Azimut", 24, 130, 60, 9},
        {Ctl::Static, IDC_CP_AZIMUT, "", 110, 130, 90, 9, SS_RIGHT},
        {Ctl::Static, IDC_CP_ETIQUETA_RADIO, "Radio", 24, 144, 60, 9},
        {Ctl::Static, IDC_CP_RADIO, "", 110, 144, 90, 9, SS_RIGHT},
        {Ctl::Static, IDC_CP_ETIQUETA_PENDIENTE, "Pendiente", 24, 158, 60, 9},
        {Ctl::Static, IDC_CP_PENDIENTE, "", 110, 158, 90, 9, SS_RIGHT},
    }};
