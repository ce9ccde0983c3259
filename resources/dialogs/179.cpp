// "Toma de Perfiles": the start chainage and the interval of a profile
// survey, and "Continuar", which leaves it (CTomarPer1Dlg). OK is in the caption.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CTomarPer1Dlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(179) = {
    IDD_TOMAR_PER1, 130, 76, "Toma de Perfiles", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Static, -1, "P.K. Inicial", 8, 10, 48, 9},
        {Ctl::Edit, IDC_TP1_PK, "", 60, 8, 62, 13, EDICION_TEXTO},
        {Ctl::Static, -1, "Intervalo", 8, 30, 48, 9},
        {Ctl::Edit, IDC_TP1_INTERVALO, "", 60, 28, 62, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_TP1_CONTINUAR, "Continuar", 35, 52, 60, 16, WS_TABSTOP},
    }};
