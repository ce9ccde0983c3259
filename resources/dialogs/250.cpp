// "Seleccionar Puntos": points marked by number range or code (CPuntosSeleccionarDlg).
// Full screen below the painted title bar.
#include "common/CPuntosSeleccionarDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(250) = {
    IDD_SELECCIONAR_PUNTOS, 246, 186, "Seleccionar Puntos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_SP_GRUPO_NUMEROS, "Selección por Números", 48, 26, 147, 41},
        {Ctl::Static, IDC_SP_ETIQUETA_INICIAL, "Num.Inicial", 56, 38, 56, 9},
        {Ctl::Edit, IDC_SP_NUM_INICIAL, "", 110, 36, 31, 13, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
        {Ctl::Static, IDC_SP_ETIQUETA_FINAL, "Num.Final", 56, 54, 56, 9},
        {Ctl::Edit, IDC_SP_NUM_FINAL, "", 110, 52, 31, 13, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
        {Ctl::PushButton, IDC_SP_SELEC_NUMEROS, "Selec.", 145, 45, 44, 13, WS_TABSTOP},
        {Ctl::GroupBox, IDC_SP_GRUPO_CODIGOS, "Selección por Códigos", 48, 70, 147, 38},
        {Ctl::Static, IDC_SP_ETIQUETA_CODIGO, "Código", 56, 81, 56, 9},
        {Ctl::ComboBox, IDC_SP_CODIGOS, "", 110, 79, 79, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {Ctl::PushButton, IDC_SP_SELEC_CODIGO, "Seleccionar...", 94, 93, 56, 12, WS_TABSTOP},
        {Ctl::PushButton, IDC_SP_LIMPIAR, "Limpiar", 75, 112, 44, 13, WS_TABSTOP},
        {Ctl::PushButton, IDC_SP_TODOS, "Todos", 125, 112, 44, 13, WS_TABSTOP},
        {Ctl::Static, IDC_SP_CONTADOR, "", 50, 129, 143, 9, SS_CENTER},
    }};
