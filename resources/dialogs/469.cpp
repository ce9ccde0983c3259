// The project-data loader's window (CBrenzcadLeyendoDlg): a message line and
// a progress bar, no caption and no button.
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(469) = {
    IDD_LEYENDO, 139, 71, "", "System", 8, WS_POPUP | WS_BORDER,
    {
        {Ctl::Static, IDC_LEYENDO_MENSAJE, "", 4, 16, 131, 10, SS_CENTER},
        {Ctl::Progress, IDC_LEYENDO_PROGRESO, "", 7, 37, 125, 16},
    }};
