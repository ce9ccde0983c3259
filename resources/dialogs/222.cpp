// "Crear Bases": the ways of making a new base (CMetodosCrearBaseDlg); the
// latitude and longitude button has no use in this program and stays hidden.
#include "datamgmt/CMetodosCrearBaseDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(222) = {
    IDD_METODOS_CREAR_BASE, 120, 66, "Crear Bases", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::PushButton, IDC_MCB_PUNTOS, "A Partir de Puntos", 10, 10, 100, 20, CON_TABULADOR},
        {Ctl::PushButton, IDC_MCB_PK_DESPLAZAMIENTO, "PK y Desplazamiento", 10, 36, 100, 20, CON_TABULADOR},
        {Ctl::PushButton, IDC_MCB_LATITUD_LONGITUD, "Latitud y Longitud", 10, 36, 100, 20, CON_TABULADOR, true},
    }};
