// "Edición de Transversal" (CDibujarTraNodoDLG): one point of a cross section
// below its chainage.
#include "datamgmt/legacy/CDibujarTraNodoDLG.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(201) = {
    IDD_EDITAR_TRA_PUNTO, 160, 82, "Edición de Transversal", "MS Sans Serif", 8, WS_POPUP | WS_BORDER,
    {
        {Ctl::PushButton, IDC_TN_PK, "P.K.", 6, 17, 148, 12},
        {Ctl::Static, IDC_TN_ETIQUETA_DESPLAZAMIENTO, "Desplaz.", 6, 35, 62, 10},
        {Ctl::Edit, IDC_TN_DESPLAZAMIENTO, "", 70, 33, 84, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::Static, IDC_TN_ETIQUETA_COTA, "Cota", 6, 51, 62, 10},
        {Ctl::Edit, IDC_TN_COTA, "", 70, 49, 84, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::Static, IDC_TN_ETIQUETA_CODIGO, "Código", 6, 67, 62, 10},
        {Ctl::Edit, IDC_TN_CODIGO, "", 70, 65, 84, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    }};
