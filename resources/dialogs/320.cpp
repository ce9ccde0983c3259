// "Sección Sencilla": the simple-section data entry (CRepLibreETDlg). The
// axis elevation row, the section's cross slopes, platform halves and side
// slopes in a left and a right column, how the design elevation is taken,
// the description check and Cancel; OK is the caption's button.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CRepLibreETDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(320) = {
    IDD_SECCION_SENCILLA, 190, 120, "Sección Sencilla", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_SS_ETIQUETA_COTA, "Cotas", 4, 6, 26, 9},
        {Ctl::Edit, IDC_SS_COTA, "0.000", 32, 4, 42, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_SS_ETIQUETA_INCREMENTO, "Incr.", 78, 6, 20, 9},
        {Ctl::Edit, IDC_SS_INCREMENTO, "0.000", 99, 4, 36, 12, EDICION_NUMERO},
        {Ctl::CheckBox, IDC_SS_COTA_AUTOMATICA, "Automático", 140, 5, 41, 10, WS_TABSTOP},
        {Ctl::Static, IDC_SS_EJE, "Eje", 0, 0, 4, 4, SS_LEFT, OCULTO},
        {Ctl::GroupBox, IDC_SS_GRUPO_SECCION, "Sección", 2, 18, 179, 69},
        {Ctl::Static, IDC_SS_ETIQUETA_IZQUIERDA, "Izq.", 54, 27, 40, 9, SS_CENTER},
        {Ctl::Static, IDC_SS_ETIQUETA_DERECHA, "Der.", 97, 27, 40, 9, SS_CENTER},
        {Ctl::Static, IDC_SS_ETIQUETA_PERALTES, "Peraltes %", 6, 38, 46, 9},
        {Ctl::Edit, IDC_SS_PERALTE_IZQUIERDO, "0.000", 54, 36, 40, 12, EDICION_NUMERO},
        {Ctl::Edit, IDC_SS_PERALTE_DERECHO, "0.000", 97, 36, 40, 12, EDICION_NUMERO},
        {Ctl::CheckBox, IDC_SS_PERALTE_AUTOMATICO, "Automático", 140, 37, 39, 10, WS_TABSTOP},
        {Ctl::Static, IDC_SS_ETIQUETA_PLATAFORMA, "Plataforma", 6, 52, 46, 9},
        {Ctl::Edit, IDC_SS_ANCHO_IZQUIERDO, "4.000", 54, 50, 40, 12, EDICION_NUMERO},
        {Ctl::Edit, IDC_SS_ANCHO_DERECHO, "4.000", 97, 50, 40, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_SS_ETIQUETA_TALUDES, "Taludes", 6, 74, 46, 9},
        {Ctl::Edit, IDC_SS_TALUD_DESMONTE, "1.000", 54, 72, 40, 12, EDICION_NUMERO},
        {Ctl::Edit, IDC_SS_TALUD_TERRAPLEN, "1.000", 97, 72, 40, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_SS_ETIQUETA_DESMONTE, "Desm.", 54, 63, 40, 9, SS_CENTER},
        {Ctl::Static, IDC_SS_ETIQUETA_TERRAPLEN, "Terr.", 97, 63, 40, 9, SS_CENTER},
        {Ctl::GroupBox, IDC_SS_GRUPO_COTA_TEORICA, "Cálculo cota teórica", 2, 88, 124, 31},
        {Ctl::RadioButton, IDC_SS_ARRANQUE, "Arranque del talud (A)", 5, 97, 120, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_SS_PERPENDICULAR, "Perpendicular punto medido (P)", 5, 107, 120, 10},
        {Ctl::CheckBox, IDC_SS_PEDIR_CODIGO, "Pedir Código", 128, 90, 60, 10, WS_TABSTOP},
        {Ctl::PushButton, IDC_SS_CANCELAR, "Cancelar", 129, 104, 52, 14, WS_TABSTOP},
    }};
