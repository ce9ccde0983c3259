// "Orientación": the angular orientation of the station (COrientarAngularDlg).
// Full screen below the painted title bar. Four controls of an older layout
// are kept hidden.
#include "instrument/COrientarAngularDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(294) = {
    IDD_ORIENTAR_ANGULAR, 246, 186, "Orientación", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_OA_ETIQUETA_ESTACION, "B. Estación", 8, 24, 70, 10},
        {Ctl::ComboBox, IDC_OA_ESTACION, "", 80, 22, 130, 100, COMBO_EDITABLE},
        {Ctl::PushButton, IDC_OA_LISTADO_ESTACION, "...", 214, 22, 24, 13, WS_TABSTOP},
        {Ctl::Static, IDC_OA_ETIQUETA_REFERENCIA, "B. Referencia", 8, 44, 70, 10},
        {Ctl::ComboBox, IDC_OA_REFERENCIA, "", 80, 42, 130, 100, COMBO_EDITABLE},
        {Ctl::PushButton, IDC_OA_LISTADO_REFERENCIA, "...", 214, 42, 24, 13, WS_TABSTOP},
        {Ctl::Static, IDC_OA_ETIQUETA_ALTURA_APARATO, "Alt. Aparato", 8, 64, 70, 10},
        {Ctl::Edit, IDC_OA_ALTURA_APARATO, "", 80, 62, 64, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_OA_ETIQUETA_ANGULO, "Ángulo", 8, 84, 70, 10},
        {Ctl::Edit, IDC_OA_ANGULO, "", 80, 82, 84, 13, EDICION_TEXTO},
        {Ctl::CheckBox, IDC_OA_COMPROBAR, "Comprobar Coordenadas", 8, 104, 150, 10, WS_TABSTOP},
        {Ctl::Static, IDC_OA_ETIQUETA_ALTURA_PRISMA, "Alt.Jalón", 8, 122, 70, 10},
        {Ctl::Edit, IDC_OA_ALTURA_PRISMA, "", 80, 120, 64, 13, EDICION_TEXTO},
        // Two lines in the status line's bold 16-pixel font.
        {Ctl::Static, IDC_OA_LINEA, "", 8, 146, 230, 28},
        {Ctl::PushButton, IDC_OA_CANCELAR, "Cancelar", 0, 0, 4, 4, 0, OCULTO},
        {Ctl::CheckBox, IDC_OA_ALMACENAR_REFERENCIA, "Almacenar Referencia", 4, 0, 4, 4, 0, OCULTO},
        {Ctl::PushButton, IDC_OA_REFERENCIA_COMPROBACION, "Referencia", 8, 0, 4, 4, 0, OCULTO},
        {Ctl::PushButton, IDC_OA_ENVIAR_ANGULO, "Enviar ángulo >>", 12, 0, 4, 4, 0, OCULTO},
    }};
