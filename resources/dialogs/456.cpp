// "Resultado Int. Inversa": a computed station and the scale factor stored
// with it (CIntInversaResDlg).
#include "instrument/CIntInversaResDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

// Lists the three coordinates above a box where one of three scale choices is picked, with the
// factor in an edit beside them. WS_GROUP stands only on the first radio button, so the next two
// belong to its group; another choice has to be listed directly after them without that style.
// WS_CAPTION comes without WS_SYSMENU, so the title bar has no close box and Cancelar is the only
// button.
OSTREL_DIALOG_TEMPLATE(456) = {
    IDD_INT_INVERSA_RESULTADO, 150, 128, "Resultado Int. Inversa", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Static, -1, "X:", 6, 8, 14, 9},
        {Ctl::Edit, IDC_IIR_X, "", 22, 6, 90, 12, EDICION_LECTURA},
        {Ctl::Static, -1, "Y:", 6, 22, 14, 9},
        {Ctl::Edit, IDC_IIR_Y, "", 22, 20, 90, 12, EDICION_LECTURA},
        {Ctl::Static, -1, "Z:", 6, 36, 14, 9},
        {Ctl::Edit, IDC_IIR_Z, "", 22, 34, 90, 12, EDICION_LECTURA},
        {Ctl::GroupBox, -1, "Factor de escala", 4, 50, 142, 54},
        {Ctl::RadioButton, IDC_IIR_CALCULO, "Cálculo", 10, 61, 60, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_IIR_ANAMORFOSIS, "Anamorfosis", 10, 74, 60, 10},
        {Ctl::RadioButton, IDC_IIR_PLANAS, "Planas", 10, 87, 60, 10},
        {Ctl::Edit, IDC_IIR_ESCALA, "", 76, 72, 64, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::PushButton, IDC_IIR_CANCELAR, "Cancelar", 50, 108, 50, 14, WS_TABSTOP},
    }};
