// "Cabezas y Pies": the slope heads and feet stake-out
// (CReplanteoCabPiesEtDlg). Full screen below the painted title bar: the
// section's drawing on the left (placed in pixels by the dialog); on the
// right the chainage with "<" and ">", the horizontal angle, distance and
// elevation of the left and right design catch points, the instrument line,
// the rod's chainage, guidance and elevation, the station and the two large
// buttons.
// The instrument line has room for three lines: in remote mode the reading
// wraps and the pole and instrument heights follow it.
// The design rows stand close together to leave it that room.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CReplanteoCabPiesEtDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(555) = {
    IDD_CABEZAS_PIES, 246, 186, "Cabezas y Pies", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_CP_CAD, "", 0, 15, 132, 172, SS_BLACKFRAME},
        {Ctl::Static, IDC_CP_ETIQUETA_PK, "P.K.", 135, 18, 16, 9},
        {Ctl::Edit, IDC_CP_PK, "", 152, 16, 58, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT},
        {Ctl::PushButton, IDC_CP_ANTERIOR, "<", 213, 16, 15, 12, WS_TABSTOP},
        {Ctl::PushButton, IDC_CP_SIGUIENTE, ">", 230, 16, 15, 12, WS_TABSTOP},
        {Ctl::Static, IDC_CP_ETIQUETA_AZ_IZQUIERDA, "Az. i.", 135, 29, 21, 8},
        {Ctl::Static, IDC_CP_AZ_IZQUIERDA, "386.3256", 156, 29, 34, 8, ETIQUETA},
        {Ctl::Static, IDC_CP_ETIQUETA_D_IZQUIERDA, "D. i.", 135, 37, 21, 8},
        {Ctl::Static, IDC_CP_D_IZQUIERDA, "128.586", 156, 37, 34, 8, ETIQUETA},
        {Ctl::Static, IDC_CP_ETIQUETA_Z_IZQUIERDA, "Z i.", 135, 45, 21, 8},
        {Ctl::Static, IDC_CP_Z_IZQUIERDA, "128.586", 156, 45, 34, 8, ETIQUETA},
        {Ctl::Static, IDC_CP_ETIQUETA_AZ_DERECHA, "Az. d.", 191, 29, 21, 8},
        {Ctl::Static, IDC_CP_AZ_DERECHA, "386.3256", 212, 29, 34, 8, ETIQUETA},
        {Ctl::Static, IDC_CP_ETIQUETA_D_DERECHA, "D. d.", 191, 37, 21, 8},
        {Ctl::Static, IDC_CP_D_DERECHA, "128.586", 212, 37, 34, 8, ETIQUETA},
        {Ctl::Static, IDC_CP_ETIQUETA_Z_DERECHA, "Z d.", 191, 45, 21, 8},
        {Ctl::Static, IDC_CP_Z_DERECHA, "128.586", 212, 45, 34, 8, ETIQUETA},
        {Ctl::Static, IDC_CP_LINEA, "", 135, 53, 111, 29, ETIQUETA},
        {Ctl::Static, IDC_CP_PK_MEDIDO, "", 135, 82, 111, 10, ETIQUETA},
        {Ctl::Static, IDC_CP_GUIA, "", 135, 92, 111, 20, ETIQUETA},
        {Ctl::Static, IDC_CP_COTA, "", 135, 112, 111, 10, ETIQUETA},
        {Ctl::Static, IDC_CP_ESTACION, "Posicionamiento Actual", 135, 122, 111, 19, ETIQUETA},
        {Ctl::BitmapButton, IDC_CP_MEDIR, "Medir", 135, 141, 54, 43, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_CP_GRABAR, "Grabar", 192, 141, 54, 43, WS_TABSTOP},
    }};
