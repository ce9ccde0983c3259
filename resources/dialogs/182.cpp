// "Puntos en Líneas": the stake-out of a point of a line
// (CReplanteoPLinea2Dlg). The status line, the plan view, the line's length,
// the design point's direction and distance beside the along, side and
// line-mode rows, the design, measured and difference heights, the pole
// height with "Fino", the station line and the buttons. "Config" is kept
// hidden; the chainage row is written in line mode but never shown.
// The status line holds two lines (remote mode's reading and the heights);
// "Grabar" takes its picture's height, clear of the window's bottom edge.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/legacy/CReplanteoPLinea2Dlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(182) = {
    IDD_PUNTOS_EN_LINEAS, 160, 204, "Puntos en Líneas", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_MR_LINEA_ESTADO, "Static", 4, 2, 152, 21, ETIQUETA},
        {Ctl::Static, IDC_MR_PANEL, "", 4, 24, 152, 56, SS_SUNKEN},
        {Ctl::Static, IDC_PL2_LONGITUD, "Longitud de la línea: 15000", 4, 82, 152, 8, ETIQUETA},
        {Ctl::GroupBox, IDC_PL2_GRUPO_TEORICO, "Datos teóricos", 2, 91, 72, 33},
        {Ctl::Static, IDC_PL2_ETIQUETA_AZIMUT, "Azimut:", 5, 101, 34, 8, ETIQUETA},
        {Ctl::Static, IDC_PL2_AZIMUT, "0.000", 40, 101, 32, 8, ETIQUETA},
        {Ctl::Static, IDC_PL2_ETIQUETA_DISTANCIA, "Distancia:", 5, 112, 34, 8, ETIQUETA},
        {Ctl::Static, IDC_PL2_DISTANCIA, "0.000", 40, 112, 32, 8, ETIQUETA},
        {Ctl::Static, IDC_PL2_ETIQUETA_ADELANTE, "Adelante:", 77, 93, 36, 8, ETIQUETA},
        {Ctl::Static, IDC_PL2_ADELANTE, "0.000", 113, 92, 43, 10, ETIQUETA},
        {Ctl::Static, IDC_PL2_ETIQUETA_LADO, "Lado:", 77, 103, 36, 8, ETIQUETA},
        {Ctl::Static, IDC_PL2_LADO, "0.000", 113, 102, 43, 10, ETIQUETA},
        {Ctl::Static, IDC_PL2_ETIQUETA_VISUAL, "Visual:", 77, 113, 36, 8, ETIQUETA},
        {Ctl::Static, IDC_PL2_VISUAL, "0.000", 113, 112, 43, 10, ETIQUETA},
        {Ctl::Static, IDC_PL2_ETIQUETA_PK, "Dif.PK:", 77, 123, 36, 8, ETIQUETA, OCULTO},
        {Ctl::Static, IDC_PL2_PK, "0.000", 113, 123, 43, 8, ETIQUETA, OCULTO},
        {Ctl::Static, -1, "ZTeo:", 4, 127, 20, 8, ETIQUETA},
        {Ctl::Static, IDC_PL2_ZTEO, "", 24, 126, 32, 10, ETIQUETA},
        {Ctl::Static, -1, "Zt:", 58, 127, 11, 8, ETIQUETA},
        {Ctl::Static, IDC_PL2_ZT, "", 69, 126, 32, 10, ETIQUETA},
        {Ctl::Static, -1, "dZ:", 104, 127, 12, 8, ETIQUETA},
        {Ctl::Static, IDC_PL2_DZ, "", 116, 126, 40, 10, ETIQUETA},
        {Ctl::Static, IDC_PL2_DZ_CRUCE, "", 4, 138, 74, 8, ETIQUETA},
        {Ctl::Static, IDC_PL2_DZ_PIE, "", 82, 138, 74, 8, ETIQUETA},
        {Ctl::Static, IDC_MR_ETIQUETA_JALON, "J.", 4, 150, 44, 8, ETIQUETA},
        {Ctl::ComboBox, IDC_MR_JALON, "", 48, 148, 44, 60, COMBO_EDITABLE},
        {Ctl::CheckBox, IDC_MR_FINO, "Fino", 98, 149, 40, 10, WS_TABSTOP},
        {Ctl::Static, IDC_MR_ESTACION, "Posicionamiento Actual", 4, 161, 96, 21, ETIQUETA},
        {Ctl::BitmapButton, IDC_PL2_MEDIR, "Medir", 4, 183, 22, 19, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_PL2_COORDENADAS, "Coords.", 28, 183, 22, 19, WS_TABSTOP | WS_DISABLED},
        {Ctl::BitmapButton, IDC_PL2_ZOOM_MAS, "ZoomMas", 52, 183, 22, 19, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_PL2_ZOOM_MENOS, "ZoomMenos", 76, 183, 22, 19, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_MR_CONFIG, "Config", 0, 0, 4, 4, WS_TABSTOP, OCULTO},
        {Ctl::BitmapButton, IDC_PL2_GRABAR, "Grabar", 102, 159, 54, 43, WS_TABSTOP | WS_DISABLED},
    }};
