// "Utilidades": the older page of tool buttons (CConfigDLG); the hidden
// buttons stay in their places.
#include "app/menus/CConfigDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(152) = {
    IDD_CONFIG_UTILIDADES, 120, 130, "Utilidades", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::PushButton, IDC_CU_LECTURA, "Lectura", 10, 8, 100, 16, CON_TABULADOR},
        {Ctl::PushButton, IDC_CU_ENVIAR_ESTACION, "Enviar Datos a Estación", 10, 28, 100, 16, CON_TABULADOR},
        {Ctl::PushButton, IDC_CU_INFO_SISTEMA, "Información del Sistema", 10, 48, 100, 16, CON_TABULADOR},
        {Ctl::PushButton, IDC_CU_ACERCA_DE, "Acerca de", 10, 68, 100, 16, CON_TABULADOR},
        {Ctl::PushButton, IDC_CU_EQUIPO, "Equipo", 10, 88, 100, 16, CON_TABULADOR, true},
        {Ctl::PushButton, IDC_CU_PERFIL_ESVIADO, "Perfil Esviado", 10, 108, 48, 16, CON_TABULADOR, true},
        {Ctl::PushButton, IDC_CU_PERFIL_ESVIADO2, "Perfil Esviado", 62, 108, 48, 16, CON_TABULADOR, true},
        {Ctl::PushButton, IDC_CU_POSICION, "Posición y Satélites", 10, 88, 100, 16, CON_TABULADOR, true},
        {Ctl::PushButton, IDC_CU_CONFIGURACION, "Configuración", 10, 108, 100, 16, CON_TABULADOR, true},
        {Ctl::PushButton, IDC_CU_CODIGOS, "Códigos Puntos", 10, 108, 100, 16, CON_TABULADOR, true},
        {Ctl::PushButton, IDC_CU_TERMINAL, "Terminal", 10, 108, 100, 16, CON_TABULADOR, true},
    }};
