// "Analizar Puntos Eje": the cross-section file, the point's X and Y with
// measure "<" and "Calcular", the pole height with the instrument options,
// and the results (CCalculoAnaPuntoDlg), with the instrument status line at
// the bottom. The measured elevation is an edit: a typed point takes its
// elevation from it.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "road/dialogs/CCalculoAnaPuntoDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(315) = {
    IDD_ANALISIS_PUNTOS, 246, 186, "Analizar Puntos Eje", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_AP_ETIQUETA_TRANSVERSAL, "Transversal", 8, 18, 48, 9},
        {Ctl::ComboBox, IDC_AP_TRANSVERSAL, "", 58, 16, 180, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {Ctl::Static, IDC_AP_ETIQUETA_X, "X", 8, 34, 10, 9},
        {Ctl::Edit, IDC_AP_X, "", 20, 32, 70, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_AP_ETIQUETA_Y, "Y", 96, 34, 10, 9},
        {Ctl::Edit, IDC_AP_Y, "", 108, 32, 74, 12, EDICION_NUMERO},
        {Ctl::BitmapButton, IDC_AP_MEDIR, "<", 200, 30, 22, 22, WS_TABSTOP},
        {Ctl::Static, IDC_AP_ETIQUETA_JALON, "Jalón", 8, 52, 28, 9},
        {Ctl::ComboBox, IDC_AP_JALON, "", 38, 50, 52, 90, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
        {Ctl::BitmapButton, IDC_AP_OPCIONES, "Equipo", 96, 48, 48, 28, WS_TABSTOP},
        {Ctl::PushButton, IDC_AP_CALCULAR, "Calcular", 160, 56, 62, 16, WS_TABSTOP},
        {Ctl::GroupBox, IDC_AP_GRUPO, "Resultados", 8, 78, 230, 86},
        {Ctl::Static, IDC_AP_ETIQUETA_PK, "P.K.", 16, 88, 96, 9},
        {Ctl::Static, IDC_AP_PK, "PK", 116, 88, 110, 9, SS_RIGHT},
        {Ctl::Static, IDC_AP_ETIQUETA_DESP, "Desplazamiento", 16, 98, 96, 9},
        {Ctl::Static, IDC_AP_DESP, "DESP", 116, 98, 110, 9, SS_RIGHT},
        {Ctl::Static, IDC_AP_ETIQUETA_RASANTE, "Cota Rasante", 16, 108, 96, 9},
        {Ctl::Static, IDC_AP_RASANTE, "COTARAS", 116, 108, 110, 9, SS_RIGHT},
        {Ctl::Static, IDC_AP_ETIQUETA_COTA, "Cota Medida", 16, 119, 96, 9},
        {Ctl::Edit, IDC_AP_COTA, "", 156, 117, 70, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_AP_ETIQUETA_SUPERFICIE, "Cota Superficie", 16, 131, 96, 9},
        {Ctl::Static, IDC_AP_SUPERFICIE, "COTA", 116, 131, 110, 9, SS_RIGHT},
        {Ctl::Static, IDC_AP_ETIQUETA_RAS_COTA, "Ras - Cota", 16, 141, 96, 9},
        {Ctl::Static, IDC_AP_RAS_COTA, "RAS-COTA", 116, 141, 110, 9, SS_RIGHT},
        {Ctl::Static, IDC_AP_ETIQUETA_SUP_COTA, "Sup - Cota", 16, 151, 96, 9},
        {Ctl::Static, IDC_AP_SUP_COTA, "SUP-COTA", 116, 151, 110, 9, SS_RIGHT},
        {Ctl::Static, IDC_AP_ESTADO, "", 8, 166, 230, 19},
    }};
