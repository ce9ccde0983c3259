// "Intersección de Líneas": two lines of two points each, every point
// chosen with its "..." button and shown beside it, and the description
// check (CReplanteoInterEntDatos). Full screen below the painted title bar.
#include "platform/DialogTemplate.h"
#include "stakeout/CReplanteoInterEntDatos.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(309) = {
    IDD_REPLANTEO_INTERSECCION, 246, 186, "Intersección de Líneas", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_IL_GRUPO_1, "Línea 1", 10, 18, 226, 52},
        {Ctl::Static, IDC_IL_ETIQUETA_P1, "Punto 1", 18, 34, 40, 9},
        {Ctl::PushButton, IDC_IL_ELEGIR_P1, "...", 60, 32, 20, 13, WS_TABSTOP},
        {Ctl::Static, IDC_IL_P1, "", 86, 34, 144, 9},
        {Ctl::Static, IDC_IL_ETIQUETA_P2, "Punto 2", 18, 52, 40, 9},
        {Ctl::PushButton, IDC_IL_ELEGIR_P2, "...", 60, 50, 20, 13, WS_TABSTOP},
        {Ctl::Static, IDC_IL_P2, "", 86, 52, 144, 9},
        {Ctl::GroupBox, IDC_IL_GRUPO_2, "Línea 2", 10, 78, 226, 52},
        {Ctl::Static, IDC_IL_ETIQUETA_P3, "Punto 1", 18, 94, 40, 9},
        {Ctl::PushButton, IDC_IL_ELEGIR_P3, "...", 60, 92, 20, 13, WS_TABSTOP},
        {Ctl::Static, IDC_IL_P3, "", 86, 94, 144, 9},
        {Ctl::Static, IDC_IL_ETIQUETA_P4, "Punto 2", 18, 112, 40, 9},
        {Ctl::PushButton, IDC_IL_ELEGIR_P4, "...", 60, 110, 20, 13, WS_TABSTOP},
        {Ctl::Static, IDC_IL_P4, "", 86, 112, 144, 9},
        {Ctl::CheckBox, IDC_IL_PEDIR_CODIGO, "Pedir Código", 18, 142, 90, 10, WS_TABSTOP},
    }};
