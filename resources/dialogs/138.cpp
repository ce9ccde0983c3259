// "Edición de Puntos": one point of a points file at a time with its
// navigation, new, search and delete buttons (CEditarPuntoDLG). Full screen
// below the painted title bar.
#include "datamgmt/CEditarPuntoDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(138) = {
    IDD_EDITAR_PUNTO, 246, 186, "Edición de Puntos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, -1, "N", 30, 30, 40, 10},
        {Ctl::Edit, IDC_EP_NOMBRE, "", 74, 28, 110, 13, EDICION_TEXTO},
        {Ctl::Static, -1, "X", 30, 50, 40, 10},
        {Ctl::Edit, IDC_EP_X, "", 74, 48, 110, 13, EDICION_NUMERO},
        {Ctl::Static, -1, "Y", 30, 70, 40, 10},
        {Ctl::Edit, IDC_EP_Y, "", 74, 68, 110, 13, EDICION_NUMERO},
        {Ctl::Static, -1, "Z", 30, 90, 40, 10},
        {Ctl::Edit, IDC_EP_Z, "", 74, 88, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EP_ETIQUETA_CODIGO, "Código", 30, 110, 40, 10},
        {Ctl::Edit, IDC_EP_CODIGO, "", 74, 108, 110, 13, EDICION_TEXTO},
        {Ctl::BitmapButton, IDC_EP_NUEVO, "Nuevo", 196, 26, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EP_BUSCAR, "Buscar", 196, 56, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EP_BORRAR, "Borrar", 196, 86, 22, 22, WS_TABSTOP},
        {Ctl::PushButton, IDC_EP_PRIMERO, "<<", 24, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EP_ANTERIOR, "<", 74, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EP_SIGUIENTE, ">", 132, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EP_ULTIMO, ">>", 182, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EP_CERRAR, "X", 220, 150, 20, 18, WS_TABSTOP, true},
        {Ctl::PushButton, IDC_EP_OCULTO, "", 220, 130, 20, 18, 0, true},
    }};
