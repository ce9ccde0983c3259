// "Cálculo de Referencias": the reference reading stored and checked
// (CLeaReferenciaDlg). Full screen below the painted title bar.
#include "instrument/CLeaReferenciaDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

// Offers the two reading buttons at the top, three caption-and-value rows 18 units apart, and the
// orientation button under the right-hand column. The values share the right edge 110 + 100 = 210,
// so their digits line up for comparison. The bottom line is 28 units high, and as a text line
// takes 8 units, a longer message can wrap onto three lines.
OSTREL_DIALOG_TEMPLATE(455) = {
    IDD_LEA_REFERENCIA, 246, 186, "Cálculo de Referencias", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::PushButton, IDC_LR_ORIGEN, "Ref.Origen", 8, 24, 110, 20, WS_TABSTOP},
        {Ctl::PushButton, IDC_LR_COMPROBACION, "Ref.Comprob.", 128, 24, 110, 20, WS_TABSTOP},
        {Ctl::Static, IDC_LR_ETIQUETA_ORIGEN, "Ref.Origen:", 16, 60, 90, 10},
        {Ctl::Static, IDC_LR_TEXTO_ORIGEN, "", 110, 60, 100, 10, SS_RIGHT},
        {Ctl::Static, IDC_LR_ETIQUETA_COMPROBACION, "Ref.Comprob.:", 16, 78, 90, 10},
        {Ctl::Static, IDC_LR_TEXTO_COMPROBACION, "", 110, 78, 100, 10, SS_RIGHT},
        {Ctl::Static, IDC_LR_ETIQUETA_DIFERENCIA, "Diferencia:", 16, 96, 90, 10},
        {Ctl::Static, IDC_LR_TEXTO_DIFERENCIA, "", 110, 96, 100, 10, SS_RIGHT},
        {Ctl::PushButton, IDC_LR_ORIENTAR, "Orientar", 128, 116, 110, 20, WS_TABSTOP},
        {Ctl::Static, IDC_LR_LINEA, "", 8, 146, 230, 28},
    }};
