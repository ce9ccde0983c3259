// "Configuración Equipo": target, laser, servo, tracking, prism search and
// turning precision of the instrument (ConfigEquipoEstacion).
#include "instrument/ConfigEquipoEstacion.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(331) = {
    IDD_CONFIG_EQUIPO, 160, 170, "Configuración Equipo", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::GroupBox, IDC_CQ_GRUPO_LECTURA, "Tipo de Lectura", 4, 2, 152, 46},
        {Ctl::RadioButton, IDC_CQ_CON_PRISMA, "Con Prisma", 12, 13, 136, 10, PRIMERO_DEL_GRUPO},
        {Ctl::RadioButton, IDC_CQ_SIN_PRISMA, "Sin Prisma", 12, 24, 136, 10},
        {Ctl::RadioButton, IDC_CQ_LARGO_ALCANCE, "Sin Prisma largo alcance", 12, 35, 136, 10},
        {Ctl::GroupBox, IDC_CQ_GRUPO_OPCIONES, "Opciones", 4, 50, 152, 36, WS_GROUP},
        {Ctl::CheckBox, IDC_CQ_LASER, "Puntero Laser", 12, 61, 68, 10, PRIMERO_DEL_GRUPO},
        {Ctl::CheckBox, IDC_CQ_SERVO, "Servoasistida", 82, 61, 70, 10, WS_TABSTOP},
        {Ctl::CheckBox, IDC_CQ_TRACKING, "Trabajar en Modo Tracking", 12, 73, 140, 10, WS_TABSTOP},
        {Ctl::GroupBox, IDC_CQ_GRUPO_REPLANTEO, "M. Replanteo", 4, 88, 152, 38},
        {Ctl::CheckBox, IDC_CQ_HORIZONTAL, "Horizontal", 12, 99, 68, 10, WS_TABSTOP},
        {Ctl::CheckBox, IDC_CQ_VERTICAL, "Vertical", 82, 99, 70, 10, WS_TABSTOP},
        {Ctl::Static, IDC_CQ_ETIQUETA_PRECISION, "Precisión Giro", 12, 112, 62, 9},
        {Ctl::Edit, IDC_CQ_PRECISION_GIRO, "", 76, 110, 30, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_CQ_UNIDAD_PRECISION, "minutos", 110, 112, 42, 9},
        {Ctl::GroupBox, IDC_CQ_GRUPO_BUSQUEDA, "Búsqueda Auto. Prisma", 4, 128, 152, 38},
        {Ctl::CheckBox, IDC_CQ_BUSQUEDA, "Activar", 12, 139, 68, 10, WS_TABSTOP},
        {Ctl::Static, IDC_CQ_ETIQUETA_TIEMPO, "Tiempo max. busq.", 12, 152, 62, 9},
        {Ctl::Edit, IDC_CQ_TIEMPO_BUSQUEDA, "", 76, 150, 30, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_CQ_UNIDAD_TIEMPO, "s.", 110, 152, 42, 9},
    }};
