// "Edición de Transversales": one point of a cross-section file at a time
// with the record buttons (CEditarTraDLG). Full screen below the painted
// title bar.
#include "datamgmt/legacy/CEditarTraDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(136) = {
    IDD_EDITAR_TRANSVERSAL, 246, 186, "Edición de Transversales", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_ETR_ETIQUETA_PK, "PK", 14, 30, 56, 10},
        {Ctl::Edit, IDC_ETR_PK, "", 74, 28, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_ETR_ETIQUETA_DISTANCIA, "Distancia", 14, 50, 56, 10},
        {Ctl::Edit, IDC_ETR_DISTANCIA, "", 74, 48, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_ETR_ETIQUETA_COTA, "Cota", 14, 70, 56, 10},
        {Ctl::Edit, IDC_ETR_COTA, "", 74, 68, 110, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_ETR_ETIQUETA_CODIGO, "Código", 14, 90, 56, 10},
        {Ctl::Edit, IDC_ETR_CODIGO, "", 74, 88, 110, 13, EDICION_TEXTO},
        {Ctl::BitmapButton, IDC_EDR_NUEVO, "Nuevo", 196, 26, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EDR_BUSCAR, "Buscar", 196, 56, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_EDR_BORRAR, "Borrar", 196, 86, 22, 22, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_PRIMERO, "<<", 14, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_ANTERIOR, "<", 62, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_SIGUIENTE, ">", 110, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_ULTIMO, ">>", 158, 150, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_EDR_SALIR, "X", 210, 150, 26, 18, WS_TABSTOP},
    }};
