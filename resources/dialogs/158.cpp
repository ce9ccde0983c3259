// "Punto en Línea": the two points of a line, each typed or measured ("Medir")
// or taken from the points file by number ("Buscar"), the distance of the
// point from the first one and "Replantear" (CReplanteoPuntosLineaDLG). OK is
// the caption's button.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/legacy/CReplanteoPuntosLineaDLG.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(158) = {
    IDD_PUNTO_EN_LINEA, 160, 136, "Punto en Línea", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Static, -1, "X1", 4, 6, 12, 8},
        {Ctl::Edit, IDC_PEL_X1, "", 18, 4, 72, 12, EDICION_NUMERO},
        {Ctl::Static, -1, "Y1", 4, 20, 12, 8},
        {Ctl::Edit, IDC_PEL_Y1, "", 18, 18, 72, 12, EDICION_NUMERO},
        {Ctl::Static, -1, "Z1", 4, 34, 12, 8},
        {Ctl::Edit, IDC_PEL_Z1, "", 18, 32, 72, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_PEL_MEDIR1, "Medir", 96, 3, 60, 13, WS_TABSTOP},
        {Ctl::Static, IDC_PEL_ETIQUETA_NUM1, "Núm.", 96, 20, 24, 8},
        {Ctl::Edit, IDC_PEL_NUM1, "", 122, 18, 34, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_PEL_BUSCAR1, "Buscar", 96, 31, 60, 13, WS_TABSTOP},
        {Ctl::Frame, -1, "", 4, 49, 152, 1, SS_ETCHEDFRAME},
        {Ctl::Static, -1, "X2", 4, 57, 12, 8},
        {Ctl::Edit, IDC_PEL_X2, "", 18, 55, 72, 12, EDICION_NUMERO},
        {Ctl::Static, -1, "Y2", 4, 71, 12, 8},
        {Ctl::Edit, IDC_PEL_Y2, "", 18, 69, 72, 12, EDICION_NUMERO},
        {Ctl::Static, -1, "Z2", 4, 85, 12, 8},
        {Ctl::Edit, IDC_PEL_Z2, "", 18, 83, 72, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_PEL_MEDIR2, "Medir", 96, 54, 60, 13, WS_TABSTOP},
        {Ctl::Static, IDC_PEL_ETIQUETA_NUM2, "Núm.", 96, 71, 24, 8},
        {Ctl::Edit, IDC_PEL_NUM2, "", 122, 69, 34, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_PEL_BUSCAR2, "Buscar", 96, 82, 60, 13, WS_TABSTOP},
        {Ctl::Frame, -1, "", 4, 100, 152, 1, SS_ETCHEDFRAME},
        {Ctl::Static, IDC_PEL_ETIQUETA_DISTANCIA, "Dist. al origen", 4, 108, 56, 8},
        {Ctl::Edit, IDC_PEL_DISTANCIA, "", 62, 106, 40, 12, EDICION_NUMERO},
        {Ctl::DefPushButton, IDC_PEL_REPLANTEAR, "Replantear", 106, 105, 50, 14, WS_TABSTOP},
    }};
