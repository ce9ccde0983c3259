// "Altura Remota": the base reading, the pole height with "Medir", the
// remote sight ">" and the result with "Grabar..." (CAlturaRemotaDlg), with
// the instrument status line at the bottom. Full screen below the painted
// title bar.
#include "calc/dialogs/CAlturaRemotaDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(546) = {
    IDD_ALTURA_REMOTA, 246, 186, "Altura Remota", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_AR_GRUPO_LECTURA, "Lectura", 8, 16, 230, 64},
        {Ctl::Static, IDC_AR_ETIQUETA_D, "Distancia Reducida", 16, 30, 82, 9},
        {Ctl::Static, IDC_AR_D, "", 102, 30, 60, 9, SS_RIGHT},
        {Ctl::Static, IDC_AR_ETIQUETA_HZ, "Ángulo Horizontal", 16, 45, 82, 9},
        {Ctl::Static, IDC_AR_HZ, "", 102, 45, 60, 9, SS_RIGHT},
        {Ctl::Static, IDC_AR_ETIQUETA_V, "Ángulo Vertical", 16, 62, 82, 9},
        {Ctl::Edit, IDC_AR_V, "", 102, 60, 60, 12, WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL},
        {Ctl::PushButton, IDC_AR_REMOTA, ">", 168, 59, 24, 14, WS_TABSTOP},
        {Ctl::Static, IDC_AR_ETIQUETA_JALON, "Jalón", 16, 92, 30, 9},
        {Ctl::ComboBox, IDC_AR_JALON, "", 50, 90, 64, 90, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
        {Ctl::BitmapButton, IDC_AR_MEDIR, "Medir", 168, 84, 48, 28, WS_TABSTOP},
        {Ctl::GroupBox, IDC_AR_GRUPO_RESULTADO, "Resultado", 8, 116, 230, 36},
        {Ctl::Static, IDC_AR_RESULTADO, "Altura Remota", 16, 132, 100, 10},
        {Ctl::PushButton, IDC_AR_GRABAR, "Grabar...", 160, 128, 70, 16, WS_TABSTOP},
        {Ctl::Static, IDC_AR_ESTADO, "", 8, 164, 230, 20},
    }};
