// "Tomar Base": the new base's name, pole height, scale and code, its
// measured coordinates, the status line and the measure and store buttons
// (CTomarBaseDLG). Full screen below the painted title bar; "Grabar" starts
// disabled until a measurement succeeds.
#include "common/CTomarBaseDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(143) = {
    IDD_TOMAR_BASE, 246, 186, "Tomar Base", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_TB_ETIQUETA_NOMBRE, "Base", 6, 24, 40, 10},
        {Ctl::Edit, IDC_TB_NOMBRE, "", 50, 22, 90, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_TB_ETIQUETA_JALON, "Jalón", 150, 24, 30, 10},
        {Ctl::ComboBox, IDC_TB_JALON, "", 182, 22, 58, 80, COMBO_EDITABLE},
        {Ctl::Static, IDC_TB_ETIQUETA_ESCALA, "Escala", 6, 42, 40, 10},
        {Ctl::Edit, IDC_TB_ESCALA, "", 50, 40, 90, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_TB_ETIQUETA_CODIGO, "Código", 6, 60, 40, 10},
        {Ctl::Edit, IDC_TB_CODIGO, "", 50, 58, 190, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_TB_ETIQUETA_X, "X", 6, 80, 12, 10},
        {Ctl::Static, IDC_TB_X, "", 20, 80, 90, 10, SS_RIGHT},
        {Ctl::Static, IDC_TB_ETIQUETA_Y, "Y", 6, 93, 12, 10},
        {Ctl::Static, IDC_TB_Y, "", 20, 93, 90, 10, SS_RIGHT},
        {Ctl::Static, IDC_TB_ETIQUETA_Z, "Z", 6, 106, 12, 10},
        {Ctl::Static, IDC_TB_Z, "", 20, 106, 90, 10, SS_RIGHT},
        {Ctl::Static, IDC_TB_LINEA, "", 4, 122, 238, 28},
        {Ctl::PushButton, IDC_TB_MEDIR, "Medir", 30, 158, 80, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_TB_GRABAR, "Grabar", 136, 158, 80, 18, WS_TABSTOP | WS_DISABLED},
    }};
