// "Orientación": the older orientation menu (COpOrientarDlg). Three buttons
// of an older layout are kept hidden.
#include "instrument/COpOrientarDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(293) = {
    IDD_OP_ORIENTAR, 130, 144, "Orientación", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::GroupBox, -1, "Orientación actual", 4, 2, 122, 34},
        {Ctl::Static, IDC_OO_ETIQUETA_ESTACION, "Estación:", 10, 13, 40, 9},
        {Ctl::Static, IDC_OO_ESTACION, "", 52, 13, 70, 9},
        {Ctl::Static, IDC_OO_ETIQUETA_ALTURA, "Alt.Ap.:", 10, 24, 40, 9},
        {Ctl::Static, IDC_OO_ALTURA, "", 52, 24, 70, 9},
        {Ctl::PushButton, IDC_OO_ULTIMA, "Última Orientación", 10, 42, 110, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_OO_ANGULAR, "Angular", 10, 66, 110, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_OO_COORDENADAS, "Por Coordenadas", 10, 90, 110, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_OO_INVERSA, "Intersección Inversa", 10, 114, 110, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_OO_EDITAR_BASES, "Editar Fichero de Bases", 0, 0, 4, 4, 0, OCULTO},
        {Ctl::PushButton, IDC_OO_MANUAL, "Manual", 4, 0, 4, 4, 0, OCULTO},
        {Ctl::PushButton, IDC_OO_CREAR_BASE, "Crear Base", 8, 0, 4, 4, 0, OCULTO},
    }};
