// "Código de referencia" (CCodigoRefDlg): the reference code and the
// vertical setback below the painted title bar, which carries OK and
// Cancel; the template's own cancel button stays hidden.
#include "platform/DialogTemplate.h"
#include "roadwork/CCodigoRefDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(296) = {
    IDD_CODIGO_REFERENCIA, 160, 64, "Código de referencia", "MS Sans Serif", 8, WS_POPUP | WS_BORDER,
    {
        {Ctl::GroupBox, IDC_CF_GRUPO, "Datos", 4, 14, 152, 46},
        {Ctl::Static, IDC_CF_ETIQUETA_CODIGO, "Código", 10, 28, 62, 10},
        {Ctl::Edit, IDC_CF_CODIGO, "", 74, 26, 76, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::Static, IDC_CF_ETIQUETA_RETRANQUEO, "Retran. vertical", 10, 44, 62, 10},
        {Ctl::Edit, IDC_CF_RETRANQUEO, "", 74, 42, 76, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::PushButton, IDC_CF_CANCELAR, "Cancelar", 0, 0, 4, 4, 0, true},
    }};
