// "Observaciones": the older field-book sub-menu (CLeaOpcionesDlg).
#include "platform/DialogTemplate.h"
#include "roadwork/CLeaOpcionesDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(232) = {
    IDD_LEA_OPCIONES, 130, 62, "Observaciones", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::PushButton, IDC_LO_COORDENADAS, "Coordenadas", 15, 8, 100, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_LO_OBSERVACIONES, "Observaciones", 15, 34, 100, 18, WS_TABSTOP},
    }};
