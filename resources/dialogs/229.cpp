// "Lectura de Puntos": the point survey (CLeaLeerPtDlg). Full screen below
// the painted title bar: number, pole height, code and reading mode at the
// top, the reading and its coordinates, the last orientation, the status
// line and a row of picture buttons. The code combo gives its place to the
// code entry; two line buttons and five controls of an older layout are
// kept hidden.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "survey/CLeaLeerPtDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(229) = {
    IDD_LEER_PUNTOS, 246, 186, "Lectura de Puntos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_LP_ETIQUETA_NUMERO, "Número", 4, 22, 34, 10},
        {Ctl::Edit, IDC_LP_NUMERO, "", 40, 20, 44, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_LP_ETIQUETA_JALON, "Alt. Jalón", 100, 22, 44, 10},
        {Ctl::ComboBox, IDC_LP_JALON, "", 146, 20, 52, 80, COMBO_EDITABLE},
        {Ctl::ComboBox, IDC_LP_MODO, "", 200, 20, 42, 80, COMBO_LISTA},
        {Ctl::Static, IDC_LP_ETIQUETA_CODIGO, "Código", 4, 38, 34, 10},
        {Ctl::ComboBox, IDC_LP_CODIGO, "", 40, 36, 110, 80, COMBO_EDITABLE},
        {Ctl::PushButton, IDC_LP_INICIO_LINEA, "I", 200, 36, 14, 13, WS_TABSTOP},
        {Ctl::PushButton, IDC_LP_FIN_LINEA, "F", 216, 36, 14, 13, WS_TABSTOP},
        {Ctl::GroupBox, IDC_LP_MARCO_LECTURA, "Datos de la lectura", 2, 52, 118, 50},
        {Ctl::Static, IDC_LP_ETIQUETA_H, "H", 6, 62, 46, 10},
        {Ctl::Static, IDC_LP_H, "", 52, 62, 64, 10, SS_RIGHT},
        {Ctl::Static, IDC_LP_ETIQUETA_V, "V", 6, 75, 46, 10},
        {Ctl::Static, IDC_LP_V, "", 52, 75, 64, 10, SS_RIGHT},
        {Ctl::Static, IDC_LP_ETIQUETA_DR, "Dr", 6, 88, 46, 10},
        {Ctl::Static, IDC_LP_DR, "", 52, 88, 64, 10, SS_RIGHT},
        {Ctl::GroupBox, IDC_LP_MARCO_COORDENADAS, "Coordenadas", 124, 52, 120, 50},
        {Ctl::Static, IDC_LP_ETIQUETA_X, "X", 128, 62, 22, 10},
        {Ctl::Static, IDC_LP_X, "", 150, 62, 90, 10, SS_RIGHT},
        {Ctl::Static, IDC_LP_ETIQUETA_Y, "Y", 128, 75, 22, 10},
        {Ctl::Static, IDC_LP_Y, "", 150, 75, 90, 10, SS_RIGHT},
        {Ctl::Static, IDC_LP_ETIQUETA_Z, "Z", 128, 88, 22, 10},
        {Ctl::Static, IDC_LP_Z, "", 150, 88, 90, 10, SS_RIGHT},
        {Ctl::Static, IDC_LP_ETIQUETA_BASE, "Base:", 4, 106, 26, 10},
        {Ctl::Static, IDC_LP_BASE, "", 32, 106, 50, 10},
        {Ctl::Static, IDC_LP_ORIENTACION, "", 84, 106, 160, 10},
        // The status line in its bold 16-pixel font, two lines: remote mode's
        // reading is followed by the pole and instrument heights.
        {Ctl::Static, IDC_LP_LINEA, "", 4, 120, 238, 24},
        {Ctl::BitmapButton, IDC_LP_MEDIR, "Medir", 4, 146, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LP_AUTOMATICO, "Iniciar ...", 28, 146, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LP_PRUEBA, "", 52, 146, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LP_EDITAR_LECTURA, "Editar", 76, 146, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LP_EDITAR_PUNTOS, "Editar", 100, 146, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LP_GRAFICO, "Gráfico", 124, 146, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LP_BUSCAR, "Buscar", 148, 146, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LP_CONFIG, "Config", 172, 146, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LP_DESPLAZADO, "", 196, 146, 20, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LP_EQUIPO, "Equipo", 220, 146, 20, 20, WS_TABSTOP},
        {Ctl::Edit, IDC_LP_OCULTO1, "", 0, 0, 4, 4, 0, OCULTO},
        {Ctl::Edit, IDC_LP_OCULTO2, "", 4, 0, 4, 4, 0, OCULTO},
        {Ctl::Static, IDC_LP_OCULTO3, "", 8, 0, 4, 4, 0, OCULTO},
        {Ctl::PushButton, IDC_LP_REP, "Rep", 12, 0, 4, 4, 0, OCULTO},
        {Ctl::Static, IDC_LP_OCULTO4, "", 16, 0, 4, 4, 0, OCULTO},
    }};
