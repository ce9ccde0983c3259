// "Intersección entre Rectas": the computed point, its number and code and
// "Grabar" (CRectaInterDlg). Full screen below the painted title bar.
#include "calc/dialogs/CRectaInterDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(414) = {
    IDD_RECTA_INTER, 246, 186, "Intersección entre Rectas", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_RI_GRUPO, "Punto de intersección", 30, 20, 186, 66},
        {Ctl::Static, IDC_RI_ETIQUETA_X, "X", 44, 36, 20, 9},
        {Ctl::Edit, IDC_RI_X, "", 70, 34, 100, 12, EDICION_TEXTO | ES_RIGHT},
        {Ctl::Static, IDC_RI_ETIQUETA_Y, "Y", 44, 52, 20, 9},
        {Ctl::Edit, IDC_RI_Y, "", 70, 50, 100, 12, EDICION_TEXTO | ES_RIGHT},
        {Ctl::Static, IDC_RI_ETIQUETA_Z, "Z", 44, 68, 20, 9},
        {Ctl::Edit, IDC_RI_Z, "", 70, 66, 100, 12, EDICION_TEXTO | ES_RIGHT},
        {Ctl::Static, IDC_RI_ETIQUETA_NUMERO, "Número", 44, 98, 40, 9},
        {Ctl::Edit, IDC_RI_NUMERO, "", 90, 96, 80, 12, EDICION_TEXTO},
        {Ctl::Static, IDC_RI_ETIQUETA_CODIGO, "Código", 44, 116, 40, 9},
        {Ctl::Edit, IDC_RI_CODIGO, "", 90, 114, 80, 12, EDICION_TEXTO},
        {Ctl::PushButton, IDC_RI_GRABAR, "Grabar", 90, 138, 80, 18, WS_TABSTOP},
    }};
