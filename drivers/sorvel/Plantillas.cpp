// The dialog templates of the TC800 library.
#include "drivers/sorvel/CEquipoDlg.h"

using ostrel::platform::Ctl;

const ostrel::platform::DialogTemplate PlantillaEquipo = {
    IDD_EQUIPO, 140, 108, "Equipo. Leica TCR 800", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::GroupBox, -1, "Tipo Lectura", 6, 4, 128, 60},
        {Ctl::RadioButton, IDC_INFRARROJO_BAJA, "Infrarojos baja precisión", 12, 15, 116, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_INFRARROJO_ALTA, "Infrarojos alta precisión", 12, 27, 116, 10},
        {Ctl::RadioButton, IDC_LASER_PRISMA, "Láser con prisma", 12, 39, 116, 10},
        {Ctl::RadioButton, IDC_LASER_SIN_PRISMA, "Láser sin prisma", 12, 51, 116, 10},
        {Ctl::CheckBox, IDC_PUNTERO_LASER, "Activar puntero láser", 12, 70, 116, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::DefPushButton, IDOK, "Aceptar", 16, 88, 50, 14, WS_GROUP | WS_TABSTOP},
        {Ctl::PushButton, IDCANCEL, "Cancelar", 74, 88, 50, 14, WS_TABSTOP},
    }};
