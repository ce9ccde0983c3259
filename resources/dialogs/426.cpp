// "Cota de Referencia": the kind of reference elevation, a thickness and a
// section code (CCotaReferenciaDlg), full screen below the painted title bar.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "common/CCotaReferenciaDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(426) = {
    IDD_COTA_REFERENCIA, 246, 186, "Cota de Referencia", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_CR_ETIQUETA_TIPOS, "Cota de Referencia", 8, 22, 200, 9},
        {Ctl::ListBox, IDC_CR_TIPOS, "", 8, 33, 200, 70, WS_BORDER | WS_VSCROLL | WS_TABSTOP},
        {Ctl::PushButton, IDC_CR_SIGUIENTE, ">", 212, 33, 26, 14, WS_TABSTOP},
        {Ctl::Static, -1, "Espesor", 8, 112, 60, 9},
        {Ctl::Edit, IDC_CR_ESPESOR, "", 70, 110, 60, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_CR_ETIQUETA_CODIGO, "Código", 8, 130, 60, 9},
        {Ctl::Edit, IDC_CR_CODIGO, "", 70, 128, 100, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_CR_CANCELAR, "Cancelar", 88, 156, 70, 16, WS_TABSTOP},
    }};
