// "Leer Punto": a point by name, picked, designated, measured or typed
// (CReplanteoLeerPuntoDlg). Full screen below the painted title bar. The
// point's code list or the base's text has the dialog's width and three
// lines below both frames, and scrolls when it needs more.
#include "common/CReplanteoLeerPuntoDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(307) = {
    IDD_LEER_PUNTO, 185, 137, "Leer Punto", "System", 10, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Edit, IDC_RLP_X, "", 50, 51, 60, 12, EDICION_NUMERO},
        {Ctl::Edit, IDC_RLP_Y, "", 50, 65, 60, 12, EDICION_NUMERO},
        {Ctl::Edit, IDC_RLP_Z, "", 50, 79, 60, 12, EDICION_NUMERO},
        {Ctl::Static, -1, "X", 21, 52, 13, 10},
        {Ctl::Static, -1, "Y", 21, 67, 13, 10},
        {Ctl::Static, -1, "Z", 21, 80, 13, 10},
        {Ctl::PushButton, IDC_RLP_MEDIR, "Medir", 73, 118, 38, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_RLP_BUSCAR, "Buscar", 46, 21, 35, 13, WS_TABSTOP},
        {Ctl::PushButton, IDC_RLP_CAD, "CAD <", 117, 118, 30, 16, WS_TABSTOP},
        {Ctl::Edit, IDC_RLP_NUMERO, "", 83, 21, 39, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_RLP_CANCELAR, "Cancelar", 8, 120, 14, 7, WS_TABSTOP, true},
        {Ctl::PushButton, IDC_RLP_LISTA, "...", 37, 118, 30, 16, WS_TABSTOP},
        {Ctl::RadioButton, IDC_RLP_BASES, "Bases", 129, 78, 35, 11, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_RLP_PUNTOS, "Puntos", 128, 61, 37, 11},
        {Ctl::Edit, IDC_RLP_CODIGO, "", 48, 95, 125, 19, WS_GROUP | ES_MULTILINE | ES_READONLY | WS_VSCROLL},
        {Ctl::Static, IDC_RLP_ETIQUETA_CODIGO, "Código", 21, 97, 23, 10},
        {Ctl::PushButton, IDC_RLP_ANTERIOR, "<", 25, 21, 16, 13, WS_TABSTOP},
        {Ctl::PushButton, IDC_RLP_SIGUIENTE, ">", 127, 21, 16, 13, WS_TABSTOP},
        {Ctl::Static, IDC_RLP_ETIQUETA_NUMERO, "Número", 21, 42, 27, 8},
        {Ctl::Static, IDC_RLP_NOMBRE, "Static", 50, 42, 60, 8},
        {Ctl::GroupBox, IDC_RLP_GRUPO_COORDENADAS, "Coordenadas", 13, 34, 106, 60},
        {Ctl::BitmapButton, IDC_RLP_VER_PUNTOS, "...", 153, 20, 14, 14, WS_TABSTOP},
        {Ctl::GroupBox, IDC_RLP_GRUPO_TIPO, "Tipo", 121, 47, 50, 47},
    }};
