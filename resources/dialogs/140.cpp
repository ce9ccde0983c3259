// "Edición de Peraltes": one record of a superelevation file at a time with
// the crown button and the record buttons (CEditarPeralteDLG). Full screen
// below the painted title bar.
#include "datamgmt/CEditarPeralteDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(140) = {
    IDD_EDITAR_PERALTES, 246, 186, "Edición de Peraltes", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_EPE_ETIQUETA_PK, "Pk", 20, 30, 50, 10},
        {Ctl::Edit, IDC_EPE_PK, "", 74, 28, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EPE_ETIQUETA_IZQUIERDO, "P. Izquierdo", 20, 50, 50, 10},
        {Ctl::Edit, IDC_EPE_IZQUIERDO, "", 74, 48, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EPE_ETIQUETA_DERECHO, "P. Derecho", 20, 70, 50, 10},
        {Ctl::Edit, IDC_EPE_DERECHO, "", 74, 68, 110, 13, EDICION_NUMERO},
        {Ctl::PushButton, IDC_EPE_BOMBEO, "Bombeo", 74, 90, 60, 16, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EDR_NUEVO, "Nuevo", 196, 26, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EDR_BUSCAR, "Buscar", 196, 56, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EDR_BORRAR, "Borrar", 196, 86, 22, 22, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_PRIMERO, "<<", 14, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_ANTERIOR, "<", 62, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_SIGUIENTE, ">", 110, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_ULTIMO, ">>", 158, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_SALIR, "X", 210, 150, 26, 18, WS_TABSTOP},
    }};
