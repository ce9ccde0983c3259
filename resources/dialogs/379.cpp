// "Resultados Replanteo": one stake-out result at a time with its
// navigation buttons (CEditarResultadosDlg). Full screen below the painted
// title bar.
#include "datamgmt/CEditarResultadosDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(379) = {
    IDD_EDITAR_RESULTADOS, 246, 186, "Resultados Replanteo", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_ER_FECHA, "", 12, 24, 150, 10},
        {Ctl::Static, IDC_ER_OBJETIVO, "", 12, 37, 222, 10},
        {Ctl::GroupBox, IDC_ER_MARCO_PUNTO, "Punto", 8, 50, 112, 62},
        {Ctl::Static, -1, "X", 16, 64, 14, 10},
        {Ctl::Static, IDC_ER_X, "", 32, 63, 80, 11, VALOR_DERECHA},
        {Ctl::Static, -1, "Y", 16, 79, 14, 10},
        {Ctl::Static, IDC_ER_Y, "", 32, 78, 80, 11, VALOR_DERECHA},
        {Ctl::Static, -1, "Z", 16, 94, 14, 10},
        {Ctl::Static, IDC_ER_Z, "", 32, 93, 80, 11, VALOR_DERECHA},
        {Ctl::GroupBox, IDC_ER_MARCO_DIFERENCIAS, "Diferencias", 126, 50, 112, 62},
        {Ctl::Static, -1, "DX", 134, 64, 14, 10},
        {Ctl::Static, IDC_ER_DX, "", 150, 63, 80, 11, VALOR_DERECHA},
        {Ctl::Static, -1, "DY", 134, 79, 14, 10},
        {Ctl::Static, IDC_ER_DY, "", 150, 78, 80, 11, VALOR_DERECHA},
        {Ctl::Static, -1, "DZ", 134, 94, 14, 10},
        {Ctl::Static, IDC_ER_DZ, "", 150, 93, 80, 11, VALOR_DERECHA},
        {Ctl::Static, IDC_ER_ETIQUETA_DESCRIPCION, "Código", 12, 120, 40, 10},
        {Ctl::Static, IDC_ER_DESCRIPCION, "", 54, 119, 180, 11, WS_BORDER},
        {Ctl::PushButton, IDC_ER_PRIMERO, "<<", 24, 150, 40, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_ER_ANTERIOR, "<", 74, 150, 40, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_ER_SIGUIENTE, ">", 132, 150, 40, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_ER_ULTIMO, ">>", 182, 150, 40, 16, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_ER_BOTON_OCULTO, "", 210, 22, 24, 14, 0, true},
        {Ctl::Static, IDC_ER_TEXTO_OCULTO, "", 170, 24, 30, 10, 0, true},
    }};
