// "Punto Desplazado": the offset point (CLeaPtDespDlg). Full screen below the
// painted title bar: the three increments, the angle with its button that
// reads it from the instrument, the reading the offset applies to, and the
// status line.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "survey/CLeaPtDespDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(452) = {
    IDD_PUNTO_DESPLAZADO, 246, 150, "Punto Desplazado", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_PD_ETIQUETA_DISTANCIA, "Inc. Distancia", 6, 24, 60, 10},
        {Ctl::Edit, IDC_PD_DISTANCIA, "", 70, 22, 64, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_PD_ETIQUETA_ANGULO, "Ángulo", 6, 40, 60, 10},
        {Ctl::Edit, IDC_PD_ANGULO, "", 70, 38, 64, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_PD_LEER_ANGULO, "<", 138, 38, 18, 13, WS_TABSTOP},
        {Ctl::Static, IDC_PD_ETIQUETA_DESNIVEL, "Inc.Desnivel", 6, 56, 60, 10},
        {Ctl::Edit, IDC_PD_DESNIVEL, "", 70, 54, 64, 13, EDICION_TEXTO},
        {Ctl::GroupBox, IDC_PD_MARCO_LECTURA, "Lectura", 2, 72, 240, 50},
        {Ctl::Static, IDC_PD_LECTURA_ANGULO, "", 8, 84, 228, 10},
        {Ctl::Static, IDC_PD_LECTURA_DISTANCIA, "", 8, 96, 228, 10},
        {Ctl::Static, IDC_PD_LECTURA_DESNIVEL, "", 8, 108, 228, 10},
        {Ctl::Static, IDC_PD_LINEA, "", 4, 128, 238, 20},
    }};
