// "Configuración": the program's motorised settings (CConfig9000ADlg).
#include "instrument/CConfig9000ADlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

// Lays out a captioned popup in which the order of the entries decides how the radio buttons
// exclude each other. A group runs from one WS_GROUP control to the next, so the turn pair ends at
// the "Prec. Tracking" box and the three precision buttons end at the "Modelo de Búsqueda" label;
// that is why a box and a label carry the style. "Medio" and "Bajo" have the plain numbers 1004
// and 1005 as identifiers, so code that looks them up must use the same values.
OSTREL_DIALOG_TEMPLATE(562) = {
    IDD_CONFIG_9000A, 156, 176, "Configuración", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::GroupBox, -1, "Giro Horizontal", 7, 2, 142, 28},
        {Ctl::RadioButton, IDC_9A_HORARIO, "Horario", 15, 15, 60, 10, PRIMERO_DEL_GRUPO},
        {Ctl::RadioButton, IDC_9A_ANTIHORARIO, "Antihorario", 83, 15, 62, 10},
        {Ctl::GroupBox, -1, "Prec. Tracking", 7, 32, 142, 28, WS_GROUP},
        {Ctl::RadioButton, IDC_9A_ALTO, "Alto", 15, 45, 40, 10, PRIMERO_DEL_GRUPO},
        {Ctl::RadioButton, 1004, "Medio", 59, 45, 40, 10},
        {Ctl::RadioButton, 1005, "Bajo", 103, 45, 40, 10},
        {Ctl::Static, -1, "Modelo de Búsqueda", 11, 66, 84, 9, WS_GROUP},
        {Ctl::ComboBox, IDC_9A_MODELO_BUSQUEDA, "", 99, 64, 46, 40, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {Ctl::GroupBox, -1, "Rango búsqueda", 7, 80, 142, 30},
        {Ctl::Static, -1, "Horizontal", 13, 95, 38, 9},
        {Ctl::Edit, IDC_9A_RANGO_HORIZONTAL, "", 51, 93, 24, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::Static, -1, "Vertical", 83, 95, 30, 9},
        {Ctl::Edit, IDC_9A_RANGO_VERTICAL, "", 115, 93, 28, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::CheckBox, IDC_9A_ALTA_PRECISION, "Alta Precisión", 11, 114, 80, 10, WS_TABSTOP},
        {Ctl::PushButton, IDC_9A_CANAL_RADIO, "Cambiar Canal Radio...", 11, 128, 134, 14, WS_TABSTOP},
        // Two lines in the status line's bold 16-pixel font.
        {Ctl::Static, IdLineaEstadoLigera, "", 2, 146, 152, 28},
    }};
