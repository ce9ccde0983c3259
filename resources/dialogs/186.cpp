// "Toma de Perfiles": the current chainage with its step buttons, the
// interval, pole height and code, the last measured point with its chainage
// difference, the count of points stored at this chainage, the result, the
// status line and "Medir" (CTomarPer2Dlg). Full screen below the painted title bar.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CTomarPer2Dlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(186) = {
    IDD_TOMAR_PER2, 246, 186, "Toma de Perfiles", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, -1, "P.K.", 6, 24, 20, 10},
        {Ctl::Static, IDC_TP2_PK, "", 28, 24, 60, 10, ETIQUETA_DERECHA},
        {Ctl::PushButton, IDC_TP2_ANTERIOR, "<", 92, 21, 22, 14, WS_TABSTOP},
        {Ctl::PushButton, IDC_TP2_SIGUIENTE, ">", 118, 21, 22, 14, WS_TABSTOP},
        {Ctl::Static, -1, "Intervalo", 148, 24, 36, 10},
        {Ctl::Static, IDC_TP2_INTERVALO, "", 186, 24, 54, 10, ETIQUETA_DERECHA},
        {Ctl::Static, -1, "Jalón", 6, 42, 20, 10},
        {Ctl::ComboBox, IDC_TP2_JALON, "", 28, 40, 60, 80, COMBO_EDITABLE},
        {Ctl::Static, -1, "Código", 96, 42, 28, 10},
        {Ctl::Edit, IDC_TP2_CODIGO, "", 126, 40, 114, 13, EDICION_TEXTO},
        {Ctl::Static, -1, "X", 6, 62, 12, 10},
        {Ctl::Static, IDC_TP2_X, "", 20, 62, 90, 10, ETIQUETA_DERECHA},
        {Ctl::Static, -1, "Y", 6, 76, 12, 10},
        {Ctl::Static, IDC_TP2_Y, "", 20, 76, 90, 10, ETIQUETA_DERECHA},
        {Ctl::Static, -1, "Z", 6, 90, 12, 10},
        {Ctl::Static, IDC_TP2_Z, "", 20, 90, 90, 10, ETIQUETA_DERECHA},
        {Ctl::Static, -1, "Dif. P.K.", 122, 62, 56, 10},
        {Ctl::Static, IDC_TP2_DIFERENCIA, "", 180, 62, 60, 10, ETIQUETA_DERECHA},
        {Ctl::Static, -1, "Nº pts. alm.", 122, 76, 56, 10},
        {Ctl::Static, IDC_TP2_ALMACENADOS, "", 180, 76, 60, 10, ETIQUETA_DERECHA},
        {Ctl::Static, IDC_TP2_RESULTADO, "Punto NO almacenado", 122, 90, 118, 10, SS_CENTER},
        {Ctl::Static, IDC_TP2_LINEA, "", 4, 106, 238, 44},
        {Ctl::PushButton, IDC_TP2_MEDIR, "Medir", 83, 158, 80, 18, WS_TABSTOP},
    }};
