// The dialog templates of the Geodimeter 600 library.
#include "drivers/quidan/CLecturaDlg.h"

using ostrel::platform::Ctl;

const ostrel::platform::DialogTemplate PlantillaLectura = {
    IDD_LECTURA, 120, 26, "Leyendo Punto", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::Progress, IDC_LECTURA_PROGRESO, "", 7, 7, 106, 12, WS_BORDER},
    }};
