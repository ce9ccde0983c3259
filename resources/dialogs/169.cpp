// "Información del Sistema": batteries and free disk space (CInfoSisDlg).
// Full screen below the painted title bar.
#include "instrument/CInfoSisDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(169) = {
    IDD_INFO_SISTEMA, 246, 186, "Información del Sistema", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_IS_GRUPO_BATERIAS, "Estado de las baterías", 8, 24, 230, 56},
        {Ctl::Static, IDC_IS_PRINCIPAL, "Principal", 16, 38, 50, 10},
        {Ctl::Progress, IDC_IS_BARRA_PRINCIPAL, "", 70, 37, 110, 11},
        {Ctl::Static, IDC_IS_BATERIA_PRINCIPAL, "100 %", 186, 38, 44, 10},
        {Ctl::Static, IDC_IS_BACKUP, "Backup", 16, 58, 50, 10},
        {Ctl::Progress, IDC_IS_BARRA_BACKUP, "", 70, 57, 110, 11},
        {Ctl::Static, IDC_IS_BATERIA_BACKUP, "100 %", 186, 58, 44, 10},
        {Ctl::GroupBox, IDC_IS_GRUPO_DISCO, "Espacio libre en disco", 8, 88, 230, 34},
        {Ctl::Static, IDC_IS_ESPACIO, "0 KB", 16, 103, 214, 10},
    }};
