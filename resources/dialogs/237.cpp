// "Bisección Inversa": a station from two readings of the field book
// (CBiseccionInversaDlg).
#include "instrument/CBiseccionInversaDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(237) = {
    IDD_BISECCION_INVERSA, 150, 150, "Bisección Inversa", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Static, IDC_BI_ETIQUETA_ESTACION, "Estación", 6, 8, 44, 9},
        {Ctl::ComboBox, IDC_BI_ESTACION, "", 52, 6, 92, 80, COMBO_LISTA},
        {Ctl::Static, IDC_BI_ETIQUETA_LECTURAS, "lecturas", 6, 26, 44, 9},
        {Ctl::ComboBox, IDC_BI_LECTURA1, "", 52, 24, 44, 80, COMBO_LISTA},
        {Ctl::ComboBox, IDC_BI_LECTURA2, "", 100, 24, 44, 80, COMBO_LISTA},
        {Ctl::Static, -1, "X:", 6, 46, 14, 9},
        {Ctl::Static, IDC_BI_X, "", 22, 46, 122, 9},
        {Ctl::Static, -1, "Y:", 6, 58, 14, 9},
        {Ctl::Static, IDC_BI_Y, "", 22, 58, 122, 9},
        {Ctl::Static, -1, "Z:", 6, 70, 14, 9},
        {Ctl::Static, IDC_BI_Z, "", 22, 70, 122, 9},
        {Ctl::Static, -1, "Corr:", 6, 82, 30, 9},
        {Ctl::Static, IDC_BI_CORRECCION, "", 40, 82, 104, 9},
        {Ctl::Static, IDC_BI_ETIQUETA_ESCALA, "Escala", 6, 94, 30, 9},
        {Ctl::Static, IDC_BI_ESCALA, "", 40, 94, 104, 9},
        {Ctl::PushButton, IDC_BI_CALCULAR, "Calcular", 6, 112, 44, 14, WS_TABSTOP},
        {Ctl::PushButton, IDC_BI_GRABAR, "Grabar...", 53, 112, 44, 14, WS_TABSTOP},
        {Ctl::PushButton, IDC_BI_ORIENTAR, "Orientar", 100, 112, 44, 14, WS_TABSTOP},
    }};
