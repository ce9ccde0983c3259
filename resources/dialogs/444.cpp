// "Selección de Base": one base picked from a bases file (CSeleccionBaseDlg).
// Full screen below the painted title bar.
#include "instrument/CSeleccionBaseDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

// Puts the list on the left (x 8 to 120) and three right-aligned coordinate fields beside it from
// x 130. The captions X, Y and Z share the id -1, so code cannot address them one by one, while
// each value field has its own id. The file name line holds "etiq1" until other text is set.
OSTREL_DIALOG_TEMPLATE(444) = {
    IDD_SELECCION_BASE, 246, 186, "Selección de Base", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::PushButton, IDC_SB_FICHERO, "...", 8, 20, 22, 14, WS_TABSTOP},
        {Ctl::Static, IDC_SB_NOMBRE_FICHERO, "etiq1", 36, 23, 202, 10},
        {Ctl::ListBox, IDC_SB_LISTA, "", 8, 40, 112, 140, WS_BORDER | WS_VSCROLL | WS_TABSTOP},
        {Ctl::Static, -1, "X", 130, 48, 12, 10},
        {Ctl::Static, IDC_SB_X, "", 144, 48, 94, 10, SS_RIGHT},
        {Ctl::Static, -1, "Y", 130, 66, 12, 10},
        {Ctl::Static, IDC_SB_Y, "", 144, 66, 94, 10, SS_RIGHT},
        {Ctl::Static, -1, "Z", 130, 84, 12, 10},
        {Ctl::Static, IDC_SB_Z, "", 144, 84, 94, 10, SS_RIGHT},
        {Ctl::PushButton, IDC_SB_CANCELAR, "Cancelar", 162, 160, 76, 18, WS_TABSTOP},
    }};
