// "Lectura de Estaciones": the station readings (CLeaLeerEstDlg). Full
// screen below the painted title bar: target, pole height, code and reading
// type at the top, the face I and face II values side by side, the station
// line, the status line and a row of picture buttons with "Calcular". The
// code combo gives its place to the code entry; the target's coordinates,
// the face II and automatic-orientation buttons and a few controls of an
// older layout are kept hidden.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "survey/CLeaLeerEstDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(230) = {
    IDD_LEER_ESTACIONES, 246, 186, "Lectura de Estaciones", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_LE_ETIQUETA_OBJETIVO, "Visada", 4, 22, 34, 10},
        {Ctl::ComboBox, IDC_LE_OBJETIVO, "", 40, 20, 70, 80, COMBO_EDITABLE},
        {Ctl::Static, IDC_LE_ETIQUETA_JALON, "Jalón:", 116, 22, 40, 10},
        {Ctl::ComboBox, IDC_LE_JALON, "", 158, 20, 40, 80, COMBO_EDITABLE},
        {Ctl::ComboBox, IDC_LE_TIPO, "", 200, 20, 42, 80, COMBO_LISTA},
        {Ctl::Static, IDC_LE_ETIQUETA_CODIGO, "Código", 4, 38, 34, 10},
        {Ctl::ComboBox, IDC_LE_CODIGO, "", 40, 36, 110, 80, COMBO_EDITABLE},
        {Ctl::GroupBox, IDC_LE_MARCO_DIRECTA, "Directa", 2, 52, 120, 62},
        {Ctl::Static, IDC_LE_ETIQUETA_DIST_I, "Dist.", 6, 62, 46, 10},
        {Ctl::Static, IDC_LE_DIST_I, "", 52, 62, 66, 10, SS_RIGHT},
        {Ctl::Static, IDC_LE_ETIQUETA_HZ_I, "Hz", 6, 74, 46, 10},
        {Ctl::Static, IDC_LE_HZ_I, "", 52, 74, 66, 10, SS_RIGHT},
        {Ctl::Static, IDC_LE_ETIQUETA_V_I, "V", 6, 86, 46, 10},
        {Ctl::Static, IDC_LE_V_I, "", 52, 86, 66, 10, SS_RIGHT},
        {Ctl::Static, IDC_LE_ETIQUETA_DESN_I, "Desn.", 6, 98, 46, 10},
        {Ctl::Static, IDC_LE_DESN_I, "", 52, 98, 66, 10, SS_RIGHT},
        {Ctl::GroupBox, IDC_LE_MARCO_INVERSA, "Inversa", 124, 52, 120, 62},
        {Ctl::Static, IDC_LE_ETIQUETA_DIST_II, "Dist.", 128, 62, 46, 10},
        {Ctl::Static, IDC_LE_DIST_II, "", 174, 62, 66, 10, SS_RIGHT},
        {Ctl::Static, IDC_LE_ETIQUETA_HZ_II, "Hz", 128, 74, 46, 10},
        {Ctl::Static, IDC_LE_HZ_II, "", 174, 74, 66, 10, SS_RIGHT},
        {Ctl::Static, IDC_LE_ETIQUETA_V_II, "V", 128, 86, 46, 10},
        {Ctl::Static, IDC_LE_V_II, "", 174, 86, 66, 10, SS_RIGHT},
        {Ctl::Static, IDC_LE_ETIQUETA_DESN_II, "Desn.", 128, 98, 46, 10},
        {Ctl::Static, IDC_LE_DESN_II, "", 174, 98, 66, 10, SS_RIGHT},
        // The target's coordinates are computed and written, not shown.
        {Ctl::Static, IDC_LE_ETIQUETA_X, "X", 4, 0, 4, 4, 0, OCULTO},
        {Ctl::Static, IDC_LE_X, "", 8, 0, 4, 4, 0, OCULTO},
        {Ctl::Static, IDC_LE_ETIQUETA_Y, "Y", 12, 0, 4, 4, 0, OCULTO},
        {Ctl::Static, IDC_LE_Y, "", 16, 0, 4, 4, 0, OCULTO},
        {Ctl::Static, IDC_LE_ETIQUETA_Z, "Z", 20, 0, 4, 4, 0, OCULTO},
        {Ctl::Static, IDC_LE_Z, "", 24, 0, 4, 4, 0, OCULTO},
        {Ctl::Static, IDC_LE_ETIQUETA_BASE, "Base:", 4, 118, 40, 10},
        {Ctl::Static, IDC_LE_BASE, "", 46, 118, 100, 10},
        {Ctl::Static, IDC_LE_POSICION, "posic", 150, 118, 90, 10, 0, OCULTO},
        // The status line in its bold 16-pixel font, two lines: remote mode's
        // reading is followed by the pole and instrument heights.
        {Ctl::Static, IDC_LE_LINEA, "", 4, 132, 238, 24},
        {Ctl::BitmapButton, IDC_LE_MEDIR, "Medir", 4, 158, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LE_DESPLAZADA, "", 28, 158, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LE_EDITAR, "Editar", 52, 158, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LE_GRAFICO, "Gráfico", 76, 158, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LE_CONFIG, "", 100, 158, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LE_EQUIPO, "", 124, 158, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LE_INFO, "Info", 148, 158, 20, 20, WS_TABSTOP},
        {Ctl::PushButton, IDC_LE_CALCULAR, "Calcular", 190, 160, 52, 16, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LE_BUSCAR, "", 172, 158, 20, 20, WS_TABSTOP, OCULTO},
        {Ctl::BitmapButton, IDC_LE_EJECUTAR_INVERSO, "", 28, 0, 4, 4, 0, OCULTO},
        {Ctl::PushButton, IDC_LE_GIRAR_INVERSO, "C.Inv.", 32, 0, 4, 4, 0, OCULTO},
        {Ctl::PushButton, IDC_LE_CIRCULO_INVERSO, "C.Inv.", 36, 0, 4, 4, WS_DISABLED, OCULTO},
        {Ctl::PushButton, IDC_LE_ORIENTACION_AUTO, "Or.Auto", 40, 0, 4, 4, 0, OCULTO},
        // Kept from an older layout, without a function.
        {Ctl::BitmapButton, 1530, "", 44, 0, 4, 4, 0, OCULTO},
        {Ctl::BitmapButton, 1531, "", 48, 0, 4, 4, 0, OCULTO},
        {Ctl::BitmapButton, 1532, "", 52, 0, 4, 4, 0, OCULTO},
        {Ctl::BitmapButton, 1533, "", 56, 0, 4, 4, 0, OCULTO},
        {Ctl::BitmapButton, 1534, "", 60, 0, 4, 4, 0, OCULTO},
        {Ctl::BitmapButton, 1535, "", 64, 0, 4, 4, 0, OCULTO},
        {Ctl::BitmapButton, 1536, "", 68, 0, 4, 4, 0, OCULTO},
        {Ctl::BitmapButton, 1537, "", 72, 0, 4, 4, 0, OCULTO},
        {Ctl::BitmapButton, 1538, "", 76, 0, 4, 4, 0, OCULTO},
        {Ctl::Static, 1199, "", 80, 0, 4, 4, 0, OCULTO},
        {Ctl::Edit, 1344, "", 84, 0, 4, 4, 0, OCULTO},
        {Ctl::PushButton, 1133, "", 88, 0, 4, 4, 0, OCULTO},
    }};
