// "Configuración": the older page of settings buttons (CConfiguracionDLG).
#include "app/menus/CConfigDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(212) = {
    IDD_CONFIGURACION, 120, 150, "Configuración", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::PushButton, IDC_CF_TOMA_DATOS, "Toma de Datos", 10, 8, 100, 16, CON_TABULADOR},
        {Ctl::PushButton, IDC_CF_OPCIONES, "Opciones", 10, 28, 100, 16, CON_TABULADOR},
        {Ctl::PushButton, IDC_CF_EQUIPO, "Equipo", 10, 48, 100, 16, CON_TABULADOR},
        {Ctl::PushButton, IDC_CF_PRISMA, "Prisma y Jalón", 10, 68, 100, 16, CON_TABULADOR},
        {Ctl::PushButton, IDC_CF_CODIGOS, "Base de Datos de Códigos", 10, 88, 100, 16, CON_TABULADOR},
        {Ctl::PushButton, IDC_CF_COMUNICACIONES, "Comunicaciones", 10, 108, 100, 16, CON_TABULADOR},
        {Ctl::PushButton, IDC_CF_GEODESIA, "Geodesia", 10, 128, 100, 16, CON_TABULADOR, true},
        {Ctl::PushButton, IDC_CF_SISTEMA_COORDENADAS, "Sistema de Coordenadas", 10, 128, 100, 16, CON_TABULADOR, true},
    }};
