// "Edicion de Levantamiento": one field-book record at a time with its
// navigation and delete buttons (CEditarLevDlg). Full screen below the
// painted title bar; first, last, search and cancel are created hidden.
#include "datamgmt/CEditarLevDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(202) = {
    IDD_EDITAR_LEV, 246, 186, "Edicion de Levantamiento", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_EL_ETIQUETA_TIPO, "Tipo", 30, 26, 60, 10},
        {Ctl::Static, IDC_EL_TIPO, "", 94, 26, 110, 10},
        {Ctl::Static, IDC_EL_ETIQUETA_NOMBRE, "Nombre", 30, 43, 60, 10},
        {Ctl::Edit, IDC_EL_NOMBRE, "", 94, 41, 110, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_EL_ETIQUETA_HZ, "Ang.Hor.", 30, 60, 60, 10},
        {Ctl::Edit, IDC_EL_HZ, "", 94, 58, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EL_ETIQUETA_V, "Ang.Ver.", 30, 77, 60, 10},
        {Ctl::Edit, IDC_EL_V, "", 94, 75, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EL_ETIQUETA_DISTANCIA, "Dist.Hor.", 30, 94, 60, 10},
        {Ctl::Edit, IDC_EL_DISTANCIA, "", 94, 92, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EL_ETIQUETA_ALTURA, "Alt.Prisma", 30, 111, 60, 10},
        {Ctl::Edit, IDC_EL_ALTURA, "", 94, 109, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EL_ETIQUETA_CODIGO, "Código", 30, 128, 60, 10},
        {Ctl::Edit, IDC_EL_CODIGO, "", 94, 126, 110, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_EL_ANTERIOR, "<", 52, 152, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EL_SIGUIENTE, ">", 102, 152, 40, 18, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EL_BORRAR, "Borrar", 160, 150, 22, 22, WS_TABSTOP},
        {Ctl::PushButton, IDC_EL_PRIMERO, "<<", 6, 152, 40, 18, WS_TABSTOP, true},
        {Ctl::PushButton, IDC_EL_ULTIMO, ">>", 194, 152, 40, 18, WS_TABSTOP, true},
        {Ctl::BitmapButton, IDC_EL_BUSCAR, "Buscar", 212, 40, 22, 22, WS_TABSTOP, true},
        {Ctl::PushButton, IDC_EL_CANCELAR, "Cancelar", 190, 24, 44, 13, WS_TABSTOP, true},
    }};
