// "Edición de la Rasante": one vertex of a vertical alignment at a time with
// its vertical curve and the record buttons (CEditarRasDLG). Full screen
// below the painted title bar.
#include "datamgmt/CEditarRasDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(137) = {
    IDD_EDITAR_RASANTE, 246, 186, "Edición de la Rasante", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_ERA_ETIQUETA_PK, "Pk", 14, 28, 56, 10},
        {Ctl::Edit, IDC_ERA_PK, "", 74, 26, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_ERA_ETIQUETA_COTA, "Cota", 14, 48, 56, 10},
        {Ctl::Edit, IDC_ERA_COTA, "", 74, 46, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_ERA_ETIQUETA_PARAMETRO, "Kv", 14, 68, 56, 10},
        {Ctl::Edit, IDC_ERA_PARAMETRO, "", 74, 66, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_ERA_ETIQUETA_TANGENTE, "Tangente", 14, 88, 56, 10},
        {Ctl::Edit, IDC_ERA_TANGENTE, "", 74, 86, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_ERA_ETIQUETA_FLECHA, "Flecha", 14, 108, 56, 10},
        {Ctl::Edit, IDC_ERA_FLECHA, "", 74, 106, 110, 13, EDICION_NUMERO},
        {Ctl::BitmapButton, IDC_EDR_NUEVO, "Nuevo", 196, 26, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EDR_BUSCAR, "Buscar", 196, 56, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EDR_BORRAR, "Borrar", 196, 86, 22, 22, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_PRIMERO, "<<", 14, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_ANTERIOR, "<", 62, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_SIGUIENTE, ">", 110, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_ULTIMO, ">>", 158, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_SALIR, "X", 210, 150, 26, 18, WS_TABSTOP},
    }};
