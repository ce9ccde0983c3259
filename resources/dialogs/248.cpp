// "Coordenadas de la Base": a named base's coordinates typed in
// (COrientarCoordBaseDlg).
#include "instrument/COrientarCoordBaseDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(248) = {
    IDD_ORIENTAR_COORD_BASE, 140, 72, "Coordenadas de la Base", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Static, IDC_OCB_NOMBRE, "", 6, 6, 128, 9},
        {Ctl::Static, -1, "Coord. X", 6, 22, 40, 9},
        {Ctl::Edit, IDC_OCB_X, "", 50, 20, 84, 13, EDICION_TEXTO},
        {Ctl::Static, -1, "Coord. Y", 6, 38, 40, 9},
        {Ctl::Edit, IDC_OCB_Y, "", 50, 36, 84, 13, EDICION_TEXTO},
        {Ctl::Static, -1, "Coord. Z", 6, 54, 40, 9},
        {Ctl::Edit, IDC_OCB_Z, "", 50, 52, 84, 13, EDICION_TEXTO},
    }};
