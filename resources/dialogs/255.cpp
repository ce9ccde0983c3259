// "Edición de Longitudinal": one record of a longitudinal profile at a time
// with the record buttons (CEditarLonDlg). Full screen below the painted
// title bar.
#include "datamgmt/CEditarLonDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(255) = {
    IDD_EDITAR_LONGITUDINAL, 246, 186, "Edición de Longitudinal", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_ELO_ETIQUETA_PK, "PK", 20, 30, 50, 10},
        {Ctl::Edit, IDC_ELO_PK, "", 74, 28, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_ELO_ETIQUETA_COTA, "Cota", 20, 50, 50, 10},
        {Ctl::Edit, IDC_ELO_COTA, "", 74, 48, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_ELO_ETIQUETA_CODIGO, "Código", 20, 70, 50, 10},
        {Ctl::Edit, IDC_ELO_CODIGO, "", 74, 68, 110, 13, EDICION_TEXTO},
        {Ctl::BitmapButton, IDC_EDR_NUEVO, "Nuevo", 196, 26, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EDR_BUSCAR, "Buscar", 196, 56, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EDR_BORRAR, "Borrar", 196, 86, 22, 22, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_PRIMERO, "<<", 14, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_ANTERIOR, "<", 62, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_SIGUIENTE, ">", 110, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_ULTIMO, ">>", 158, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_SALIR, "X", 210, 150, 26, 18, WS_TABSTOP},
    }};
