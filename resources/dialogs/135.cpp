// "Edición de Ejes": one element of an alignment-table file at a time, its
// seven values, navigation, search and delete (CEditarEjeDLG). Full screen
// below the painted title bar.
#include "alignment/CEditarEjeDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(135) = {
    IDD_EDITAR_EJE, 246, 186, "Edición de Ejes", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_EE_ETIQUETA_PK, "Pk", 24, 24, 46, 10},
        {Ctl::Edit, IDC_EE_PK, "", 74, 22, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EE_ETIQUETA_X, "X", 24, 40, 46, 10},
        {Ctl::Edit, IDC_EE_X, "", 74, 38, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EE_ETIQUETA_Y, "Y", 24, 56, 46, 10},
        {Ctl::Edit, IDC_EE_Y, "", 74, 54, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EE_ETIQUETA_AZIMUT, "Azimut", 24, 72, 46, 10},
        {Ctl::Edit, IDC_EE_AZIMUT, "", 74, 70, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EE_ETIQUETA_PARAMETRO, "Parámetro", 24, 88, 46, 10},
        {Ctl::Edit, IDC_EE_PARAMETRO, "", 74, 86, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EE_ETIQUETA_RADIO, "Radio", 24, 104, 46, 10},
        {Ctl::Edit, IDC_EE_RADIO, "", 74, 102, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EE_ETIQUETA_LONGITUD, "Longitud", 24, 120, 46, 10},
        {Ctl::Edit, IDC_EE_LONGITUD, "", 74, 118, 110, 13, EDICION_NUMERO},
        {Ctl::BitmapButton, IDC_EE_BUSCAR, "Buscar", 196, 40, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EE_BORRAR, "Borrar", 196, 80, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EE_REINICIAR, "", 196, 110, 22, 22, 0, true},
        {Ctl::PushButton, IDC_EE_PRIMERO, "<<", 24, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EE_ANTERIOR, "<", 74, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EE_SIGUIENTE, ">", 132, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EE_ULTIMO, ">>", 182, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EE_CERRAR, "X", 224, 150, 18, 18, WS_TABSTOP},
    }};
