// "Orientación por Coordenadas": the station oriented on a known backsight
// (COrientarDlg), with the backsight's theoretical and measured distance
// and elevation. The two buttons of an older layout are kept hidden.
#include "instrument/COrientarDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(207) = {
    IDD_ORIENTAR_COORDENADAS, 150, 196, "Orientación por Coordenadas", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Static, IDC_OC_ETIQUETA_ESTACION, "B. Estación", 4, 6, 52, 9},
        {Ctl::Edit, IDC_OC_ESTACION, "", 58, 4, 64, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_OC_BUSCAR_ESTACION, "...", 126, 4, 20, 13, WS_TABSTOP},
        {Ctl::Static, IDC_OC_ETIQUETA_ORIENTACION, "B. Orientación", 4, 22, 52, 9},
        {Ctl::Edit, IDC_OC_ORIENTACION, "", 58, 20, 64, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_OC_BUSCAR_ORIENTACION, "...", 126, 20, 20, 13, WS_TABSTOP},
        {Ctl::Static, IDC_OC_ETIQUETA_ALTURA_APARATO, "Alt. Aparato", 4, 38, 52, 9},
        {Ctl::Edit, IDC_OC_ALTURA_APARATO, "", 58, 36, 40, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_OC_ETIQUETA_ALTURA_JALON, "Alt. Jalón", 4, 54, 52, 9},
        {Ctl::ComboBox, IDC_OC_ALTURA_JALON, "", 58, 52, 40, 60, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
        {Ctl::BitmapButton, IDC_OC_MEDIR, "Medir", 100, 36, 46, 28, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_OC_OPCIONES, "Equipo", 100, 68, 46, 28, WS_TABSTOP},
        {Ctl::GroupBox, IDC_OC_GRUPO_TEORICOS, "D. teóricos", 4, 98, 142, 30},
        {Ctl::Static, IDC_OC_DT, "DT:", 10, 108, 130, 9},
        {Ctl::Static, IDC_OC_ZT, "ZT:", 10, 117, 130, 9},
        {Ctl::GroupBox, IDC_OC_GRUPO_MEDIDOS, "D. Medidos", 4, 130, 142, 30},
        {Ctl::Static, IDC_OC_DM, "DM:", 10, 140, 130, 9},
        {Ctl::Static, IDC_OC_ZM, "ZM:", 10, 149, 130, 9},
        {Ctl::GroupBox, IDC_OC_GRUPO_DIFERENCIAS, "Diferencias", 4, 162, 142, 30},
        {Ctl::Static, IDC_OC_DIF_D, "Dif. D:", 10, 172, 130, 9},
        {Ctl::Static, IDC_OC_DIF_Z, "Dif. Z:", 10, 181, 130, 9},
        {Ctl::PushButton, IDC_OC_CANCELAR, "Cancelar", 0, 0, 4, 4, 0, OCULTO},
        {Ctl::PushButton, IDC_OC_ACEPTAR, "Aceptar", 4, 0, 4, 4, 0, OCULTO},
    }};
