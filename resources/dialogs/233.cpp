// "Área entre Puntos": the drawing of the polygon, the point list and the
// results (CCalculosAreaPuntosDlg). Full screen below the painted title bar.
#include "calc/dialogs/CCalculosAreaPuntosDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(233) = {
    IDD_AREA_PUNTOS, 246, 186, "Área entre Puntos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_AP_DIBUJO, "", 4, 16, 238, 104, WS_BORDER},
        {Ctl::Static, IDC_AP_ETIQUETA_LISTA, "Puntos", 8, 126, 30, 9},
        {Ctl::Edit, IDC_AP_LISTA, "", 40, 124, 140, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::PushButton, IDC_AP_CALCULAR, "Calcular", 186, 123, 54, 14, WS_TABSTOP},
        {Ctl::CheckBox, IDC_AP_NUMEROS, "Números", 186, 140, 54, 10, WS_TABSTOP},
        {Ctl::GroupBox, IDC_AP_GRUPO, "Resultados", 4, 150, 238, 32},
        {Ctl::Static, IDC_AP_ETIQUETA_AREA, "Superficie:", 10, 164, 44, 9},
        {Ctl::Static, IDC_AP_AREA, "Static", 54, 164, 64, 9, SS_RIGHT},
        {Ctl::Static, IDC_AP_ETIQUETA_PERIMETRO, "Perímetro:", 126, 164, 44, 9},
        {Ctl::Static, IDC_AP_PERIMETRO, "Static", 170, 164, 64, 9, SS_RIGHT},
    }};
