// "Cálculo Coordenadas": a target's coordinates from one reading
// (CCalEstSimpleDlg). Full screen below the painted title bar.
#include "platform/DialogTemplate.h"
#include "survey/CCalEstSimpleDlg.h"

using ostrel::platform::Ctl;

// Shows a heading line, a coordinate box and a row of three buttons. The box repeats the one in
// template 448, moved 20 units up (first row 74 to 54). Its caption ids 1457 to 1459 recur because
// a control id is looked up within its own dialog. The buttons end at 168 + 72 = 240, level with
// the box.
OSTREL_DIALOG_TEMPLATE(450) = {
    IDD_CAL_EST_SIMPLE, 246, 186, "Cálculo Coordenadas", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_CES_CABECERA, "", 6, 24, 234, 10},
        {Ctl::GroupBox, IDC_CES_ETIQUETA_COORDENADAS, "Coordenadas", 6, 40, 234, 56},
        {Ctl::Static, 1457, "X", 14, 54, 20, 10},
        {Ctl::Static, IDC_CES_X, "", 40, 54, 120, 10, SS_RIGHT},
        {Ctl::Static, 1458, "Y", 14, 67, 20, 10},
        {Ctl::Static, IDC_CES_Y, "", 40, 67, 120, 10, SS_RIGHT},
        {Ctl::Static, 1459, "Z", 14, 80, 20, 10},
        {Ctl::Static, IDC_CES_Z, "", 40, 80, 120, 10, SS_RIGHT},
        {Ctl::PushButton, IDC_CES_GRABAR, "Grabar", 6, 110, 72, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_CES_EDITAR, "Editar", 87, 110, 72, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_CES_CANCELAR, "Cancelar", 168, 110, 72, 18, WS_TABSTOP},
    }};
