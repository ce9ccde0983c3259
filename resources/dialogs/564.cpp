// "Factor": the vertical exaggeration of profile drawings (CDatoListaDLG).
#include "cad/CDatoListaDLG.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

// Lays out a small popup without a system caption, whose combo box is CBS_DROPDOWN, so a factor
// missing from its list can be typed.
OSTREL_DIALOG_TEMPLATE(564) = {
    IDD_DATO_LISTA, 106, 39, "Factor", "System", 10, WS_POPUP | WS_BORDER,
    {
        {Ctl::Static, IDC_DATO_LISTA_ETIQUETA, "Factor", 6, 20, 30, 10},
        {Ctl::ComboBox, IDC_DATO_LISTA_FACTOR, "", 40, 17, 60, 70, WS_TABSTOP | CBS_DROPDOWN | WS_VSCROLL},
    }};
