// "Leer Punto": a point by name, picked, designated, measured or typed
// (CReplanteoLeerPuntoDlg). Full screen below the painted title bar.
#include "platform/DialogTemplate.h"
#include "stakeout/CReplanteoLeerPuntoDlg.h"

using ostrel::platform::Ctl;

namespace {
constexpr DWORD COORDENADA = WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL;
}

OSTREL_DIALOG_TEMPLATE(307) = {
    IDD_LEER_PUNTO, 185, 137, "Leer Punto", "System", 10, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Edit, IDC_LP_X, "", 50, 51, 60, 12, COORDENADA},
        {Ctl::Edit, IDC_LP_Y, "", 50, 65, 60, 12, COORDENADA},
        {Ctl::Edit, IDC_LP_Z, "", 50, 79, 60, 12, COORDENADA},
        {Ctl::Static, -1, "X", 21, 52, 13, 10},
        {Ctl::Static, -1, "Y", 21, 67, 13, 10},
        {Ctl::Static, -1, "Z", 21, 80, 13, 10},
        {Ctl::PushButton, IDC_LP_MEDIR, "Medir", 73, 108, 38, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_LP_BUSCAR, "Buscar", 46, 21, 35, 13, WS_TABSTOP},
        {Ctl::PushButton, IDC_LP_CAD, "CAD <", 117, 108, 30, 16, WS_TABSTOP},
        {Ctl::Edit, IDC_LP_NUMERO, "", 83, 21, 39, 12, COORDENADA},
        {Ctl::PushButton, IDC_LP_CANCELAR, "Cancelar", 8, 120, 14, 7, WS_TABSTOP, true},
        {Ctl::PushButton, IDC_LP_LISTA, "...", 37, 108, 30, 16, WS_TABSTOP},
        {Ctl::RadioButton, IDC_LP_BASES, "Bases", 129, 78, 35, 11, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_LP_PUNTOS, "Puntos", 128, 61, 37, 11},
        {Ctl::Static, IDC_LP_CODIGO, "Static", 50, 94, 60, 10, WS_GROUP},
        {Ctl::Static, IDC_LP_ETIQUETA_CODIGO, "Código", 21, 94, 23, 10},
        {Ctl::PushButton, IDC_LP_ANTERIOR, "<", 25, 21, 16, 13, WS_TABSTOP},
        {Ctl::PushButton, IDC_LP_SIGUIENTE, ">", 127, 21, 16, 13, WS_TABSTOP},
        {Ctl::Static, IDC_LP_ETIQUETA_NUMERO, "Número", 21, 42, 27, 8},
        {Ctl::Static, IDC_LP_NOMBRE, "Static", 50, 42, 60, 8},
        {Ctl::GroupBox, IDC_LP_GRUPO_COORDENADAS, "Coordenadas", 13, 34, 106, 73},
        {Ctl::BitmapButton, IDC_LP_VER_PUNTOS, "...", 153, 20, 14, 14, WS_TABSTOP},
        {Ctl::GroupBox, IDC_LP_GRUPO_TIPO, "Tipo", 121, 47, 50, 48},
    }};
