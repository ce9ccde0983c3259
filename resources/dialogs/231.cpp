// "Observaciones": the older observation-file menu: the field book chosen
// or named, the set-up and the readings (CLeaOpObservDlg).
#include "platform/DialogTemplate.h"
#include "roadwork/CLeaOpObservDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(231) = {
    IDD_LEA_OP_OBSERV, 130, 140, "Observaciones", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::PushButton, IDC_LOO_SELECCIONAR, "Seleccionar fichero", 15, 8, 100, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_LOO_NUEVO, "Nuevo fichero", 15, 30, 100, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_LOO_POSICIONAMIENTO, "Posicionamiento", 15, 64, 100, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_LOO_LECTURA_PUNTOS, "Lectura de puntos", 15, 88, 100, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_LOO_LECTURA_ESTACIONES, "Lectura de estaciones", 15, 112, 100, 18, WS_TABSTOP},
    }};
