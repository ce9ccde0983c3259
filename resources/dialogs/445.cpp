// "Configuración Robotizada": the older motorised settings (CConfigRobotizada).
#include "instrument/CConfigRobotizada.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

// Arranges the settings in rows about 16 units apart, with the two range edits sharing one row
// inside their own box. A drop-down combo's height in Win32 includes its opened list, which is why
// the combos are 40 to 60 units high on such close rows: the last one, at y 136 with height 50,
// reaches 186 and so opens past the dialog's 154. There is no button in the template, so the
// system menu given by WS_SYSMENU is the visible way to close it.
OSTREL_DIALOG_TEMPLATE(445) = {
    IDD_CONFIG_ROBOTIZADA, 150, 154, "Configuración Robotizada", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Static, -1, "Modo", 8, 8, 60, 9},
        {Ctl::ComboBox, IDC_CR_MODO, "", 70, 6, 76, 60, COMBO_LISTA},
        {Ctl::Static, -1, "Velocidad de Giro", 8, 24, 84, 9},
        {Ctl::Edit, IDC_CR_VELOCIDAD_GIRO, "", 94, 22, 28, 12, EDICION_TEXTO},
        {Ctl::Static, -1, "r.p.m.", 124, 24, 24, 9},
        {Ctl::Static, -1, " Búsqueda Seguimiento", 8, 40, 84, 9},
        {Ctl::Edit, IDC_CR_BUSQUEDA_SEGUIMIENTO, "", 94, 38, 28, 12, EDICION_TEXTO},
        {Ctl::Static, -1, "seg.", 124, 40, 24, 9},
        {Ctl::GroupBox, -1, "Rango (grd)", 4, 54, 142, 30},
        {Ctl::Static, -1, "Horizontal", 10, 69, 38, 9},
        {Ctl::Edit, IDC_CR_RANGO_HORIZONTAL, "", 48, 67, 24, 12, EDICION_TEXTO},
        {Ctl::Static, -1, "Vertical", 80, 69, 30, 9},
        {Ctl::Edit, IDC_CR_RANGO_VERTICAL, "", 112, 67, 28, 12, EDICION_TEXTO},
        {Ctl::CheckBox, IDC_CR_BUSQUEDA_PRISMA, "Búsqueda Prisma", 8, 90, 84, 10, WS_TABSTOP},
        {Ctl::Static, -1, "Patrón", 8, 106, 60, 9},
        {Ctl::ComboBox, IDC_CR_PATRON, "", 70, 104, 76, 40, COMBO_LISTA},
        {Ctl::Static, -1, "Vel.Seguim.", 8, 122, 60, 9},
        {Ctl::ComboBox, IDC_CR_VELOCIDAD_SEGUIMIENTO, "", 70, 120, 76, 50, COMBO_LISTA},
        {Ctl::Static, -1, "Luz Seguimiento", 8, 138, 60, 9},
        {Ctl::ComboBox, IDC_CR_LUZ_SEGUIMIENTO, "", 70, 136, 76, 50, COMBO_LISTA},
    }};
