// "Edición de Bases": one base of a bases file at a time with the UTM scale
// factor button and the record buttons (CEditarBaseDLG). Full screen below
// the painted title bar.
#include "datamgmt/CEditarBaseDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(133) = {
    IDD_EDITAR_BASE, 246, 186, "Edición de Bases", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_EBA_ETIQUETA_NOMBRE, "Base", 14, 26, 56, 10},
        {Ctl::Edit, IDC_EBA_NOMBRE, "", 74, 24, 110, 13, EDICION_TEXTO},
        {Ctl::Static, -1, "X", 14, 44, 56, 10},
        {Ctl::Edit, IDC_EBA_X, "", 74, 42, 110, 13, EDICION_NUMERO},
        {Ctl::Static, -1, "Y", 14, 62, 56, 10},
        {Ctl::Edit, IDC_EBA_Y, "", 74, 60, 110, 13, EDICION_NUMERO},
        {Ctl::Static, -1, "Z", 14, 80, 56, 10},
        {Ctl::Edit, IDC_EBA_Z, "", 74, 78, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EBA_ETIQUETA_ESCALA, "Escala", 14, 98, 56, 10},
        {Ctl::Edit, IDC_EBA_ESCALA, "", 74, 96, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EBA_ETIQUETA_CODIGO, "Código", 14, 116, 56, 10},
        {Ctl::Edit, IDC_EBA_CODIGO, "", 74, 114, 110, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_EBA_UTM, "UTM", 190, 114, 50, 14, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EDR_NUEVO, "Nuevo", 196, 24, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EDR_BUSCAR, "Buscar", 196, 52, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EDR_BORRAR, "Borrar", 196, 80, 22, 22, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_PRIMERO, "<<", 8, 150, 34, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_ANTERIOR, "<", 46, 150, 34, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_SIGUIENTE, ">", 84, 150, 34, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_ULTIMO, ">>", 122, 150, 34, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_SALIR, "X", 176, 150, 64, 18, WS_TABSTOP},
    }};
