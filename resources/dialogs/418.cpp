// "Robotizado. Giro": typed angles, arrows, a base or a point to turn to,
// the prism search and the status line (CRobotizadaGiroDlg).
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "survey/CRobotizadaGiroDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(418) = {
    IDD_ROBOTIZADA_GIRO, 160, 192, "Robotizado. Giro", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::Static, -1, "Hz", 4, 7, 12, 10},
        {Ctl::Edit, IDC_RG_HORIZONTAL, "", 18, 5, 40, 12, EDICION_NUMERO},
        {Ctl::Static, -1, "V", 62, 7, 8, 10},
        {Ctl::Edit, IDC_RG_VERTICAL, "", 72, 5, 40, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_RG_GIRAR, "Girar", 116, 4, 40, 14, WS_TABSTOP},
        {Ctl::Static, IDC_RG_ETIQUETA_BASE, "Nombre", 4, 26, 30, 10},
        {Ctl::Edit, IDC_RG_BASE, "", 36, 24, 52, 12, EDICION_TEXTO},
        {Ctl::PushButton, IDC_RG_ELEGIR_BASE, "...", 92, 23, 18, 14, WS_TABSTOP},
        {Ctl::PushButton, IDC_RG_GIRAR_BASE, "Girar", 116, 23, 40, 14, WS_TABSTOP},
        {Ctl::Static, IDC_RG_ETIQUETA_PUNTO, "Número", 4, 45, 30, 10},
        {Ctl::Edit, IDC_RG_PUNTO, "", 36, 43, 52, 12, EDICION_TEXTO},
        {Ctl::PushButton, IDC_RG_ELEGIR_PUNTO, "...", 92, 42, 18, 14, WS_TABSTOP},
        {Ctl::PushButton, IDC_RG_GIRAR_PUNTO, "Girar", 116, 42, 40, 14, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_RG_ARRIBA, "^", 64, 64, 24, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_RG_IZQUIERDA, "<", 38, 86, 24, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_RG_DERECHA, "0", 90, 86, 24, 20, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_RG_ABAJO, "\\/", 64, 108, 24, 20, WS_TABSTOP},
        {Ctl::Static, -1, "Inc. Hz", 4, 134, 30, 10},
        {Ctl::Edit, IDC_RG_INCREMENTO_H, "", 36, 132, 30, 12, EDICION_NUMERO},
        {Ctl::Static, -1, "Inc. V", 74, 134, 26, 10},
        {Ctl::Edit, IDC_RG_INCREMENTO_V, "", 102, 132, 30, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_RG_BUSQUEDA, "Búsqueda", 4, 148, 74, 14, WS_TABSTOP},
        {Ctl::PushButton, IDC_RG_DETENER_BUSQUEDA, "Detener Busq.", 82, 148, 74, 14, WS_TABSTOP},
        {Ctl::Static, IdLineaEstadoLigera, "", 4, 164, 152, 26},
    }};
