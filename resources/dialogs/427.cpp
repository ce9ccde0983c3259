// "Orientación": the instruction dialog of the older angular orientation
// (COrientarEnviar).
#include "instrument/COrientarEnviar.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(427) = {
    IDD_ORIENTAR_ENVIAR, 130, 76, "Orientación", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::GroupBox, IDC_OE_GRUPO, "Modo Orientación", 4, 2, 122, 36},
        {Ctl::RadioButton, IDC_OE_ENVIAR, "Enviar Ángulo", 10, 12, 100, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_OE_MANUAL, "Orientar Manualmente", 10, 24, 100, 10},
        {Ctl::Static, IDC_OE_ETIQUETA_ANGULO, "Ángulo Horizontal", 6, 46, 70, 9},
        {Ctl::Edit, IDC_OE_ANGULO, "", 78, 44, 48, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    }};
