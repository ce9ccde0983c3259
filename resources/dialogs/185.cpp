// "Puntos", the older point stake-out (CRepPuntosDlg), on the handheld's
// portrait screen: the target's name with its arrows, the pole height and
// "Fino"; the plan view beside the design data; the moves across the whole
// width; the status line and the station, two lines each (remote mode's
// reading is followed by the heights); the picture buttons, as tall as their
// pictures, and the large "Grabar", clear of the window's bottom edge. OK is
// in the caption.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/legacy/CRepPuntosDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(185) = {
    IDD_REP_PUNTOS, 160, 204, "Puntos", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_RPU_ETIQUETA_NOMBRE, "Núm Punto", 2, 4, 36, 9},
        {Ctl::Edit, IDC_RPU_NOMBRE, "", 39, 2, 44, 12, EDICION_TEXTO},
        {Ctl::PushButton, IDC_RPU_ANTERIOR, "<", 85, 2, 14, 12, CON_TABULADOR},
        {Ctl::PushButton, IDC_RPU_SIGUIENTE, ">", 101, 2, 14, 12, CON_TABULADOR},
        {Ctl::PushButton, IDC_RPU_MAS, "...", 117, 2, 14, 12, CON_TABULADOR, true},
        {Ctl::CheckBox, IDC_MR_FINO, "Fino", 120, 18, 38, 10, CON_TABULADOR},
        {Ctl::Static, IDC_MR_ETIQUETA_JALON, "Alt. jalón", 2, 19, 36, 9},
        {Ctl::ComboBox, IDC_MR_JALON, "", 39, 17, 44, 80, COMBO_EDITABLE},
        {Ctl::Static, IDC_MR_PANEL, "", 2, 31, 82, 42, SS_SUNKEN},
        {Ctl::GroupBox, IDC_RPU_GRUPO_TEORICOS, "Datos teóricos", 87, 29, 71, 44},
        {Ctl::Static, -1, "Az:", 91, 39, 14, 9},
        {Ctl::Static, IDC_RPU_AZIMUT, "0.000", 105, 38, 50, 10, ETIQUETA_DERECHA},
        {Ctl::Static, -1, "D:", 91, 50, 14, 9},
        {Ctl::Static, IDC_RPU_DISTANCIA, "0.000", 105, 49, 50, 10, ETIQUETA_DERECHA},
        {Ctl::Static, -1, "Z:", 91, 61, 14, 9},
        {Ctl::Static, IDC_RPU_COTA, "0.000", 105, 60, 50, 10, ETIQUETA_DERECHA},
        {Ctl::GroupBox, -1, "Mover", 2, 75, 156, 41},
        {Ctl::Static, IDC_RPU_ETIQUETA_AVANCE, "Adelante:", 8, 83, 80, 10},
        {Ctl::Static, IDC_RPU_AVANCE, "0.000", 90, 83, 64, 10, ETIQUETA_DERECHA},
        {Ctl::Static, IDC_RPU_ETIQUETA_LADO, "Lado:", 8, 93, 80, 10},
        {Ctl::Static, IDC_RPU_LADO, "0.000", 90, 93, 64, 10, ETIQUETA_DERECHA},
        {Ctl::Static, IDC_RPU_ETIQUETA_ALTURA, "Subir:", 8, 103, 80, 10},
        {Ctl::Static, IDC_RPU_ALTURA, "0.000", 90, 103, 64, 10, ETIQUETA_DERECHA},
        {Ctl::Static, IDC_MR_LINEA_ESTADO, "Static", 2, 118, 156, 20},
        {Ctl::Static, IDC_MR_ESTACION, "Posicionamiento Actual", 2, 139, 156, 19},
        {Ctl::BitmapButton, IDC_RPU_MEDIR, "Medir", 2, 163, 19, 19, APAGADO},
        {Ctl::BitmapButton, IDC_RPU_COORDENADAS, "Coords.", 23, 163, 19, 19, APAGADO},
        {Ctl::BitmapButton, IDC_RPU_EDITAR, "Editar", 44, 163, 19, 19, CON_TABULADOR},
        {Ctl::BitmapButton, IDC_MR_CONFIG, "Config", 65, 163, 19, 19, CON_TABULADOR},
        {Ctl::BitmapButton, IDC_RPU_ZOOM_MAS, "ZoomMas", 2, 183, 19, 19, CON_TABULADOR},
        {Ctl::BitmapButton, IDC_RPU_ZOOM_MENOS, "ZoomMenos", 23, 183, 19, 19, CON_TABULADOR},
        {Ctl::BitmapButton, IDC_RPU_TOMAR, "Tomar", 44, 183, 19, 19, CON_TABULADOR, true},
        {Ctl::BitmapButton, IDC_RPU_INICIAR, "Iniciar", 65, 183, 19, 19, CON_TABULADOR, true},
        {Ctl::PushButton, IDC_RPU_CANCELAR, "Cancelar", 86, 183, 16, 19, CON_TABULADOR, true},
        {Ctl::BitmapButton, IDC_RPU_GRABAR, "Grabar", 105, 159, 53, 43, APAGADO},
    }};
