// "Estación": insert the station, replace it, or leave it (CLeaEstRepDlg).
#include "platform/DialogTemplate.h"
#include "roadwork/CLeaEstRepDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(302) = {
    IDD_LEA_EST_REP, 130, 86, "Estación", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::PushButton, IDC_LER_INSERTAR, "Insertar", 15, 8, 100, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_LER_REEMPLAZAR, "Reemplazar", 15, 32, 100, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_LER_CANCELAR, "Cancelar", 15, 56, 100, 18, WS_TABSTOP},
    }};
