// "Puntos sobre Sección": points checked against the design cross sections
// (CReplanteoVerticeEtDlg). Full screen below the painted title bar: the
// cross-section file on top, the section view on the left (placed in pixels
// by the dialog), on the right the instrument line, the chainage and offset,
// the elevation, the design-elevation message, the station and the two large
// buttons.
// The instrument line has room for three lines: in remote mode the reading
// wraps and the pole and instrument heights follow it.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CReplanteoVerticeEtDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(557) = {
    IDD_REPLANTEO_VERTICE, 246, 186, "Puntos sobre Sección", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_VS_ETIQUETA_FICHERO, "Transversal", 2, 18, 40, 10, ETIQUETA},
        {Ctl::ComboBox, IDC_VS_FICHEROS, "", 44, 16, 130, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {Ctl::CheckBox, IDC_VS_CODIGO, "Código", 180, 17, 64, 11, WS_TABSTOP},
        {Ctl::Static, IDC_VS_CAD, "", 0, 30, 132, 156, SS_BLACKFRAME},
        {Ctl::Static, IDC_VS_LINEA, "", 135, 31, 111, 30, ETIQUETA},
        {Ctl::Static, IDC_VS_PK, "", 135, 62, 111, 21, ETIQUETA},
        {Ctl::Static, IDC_VS_COTA, "", 135, 84, 111, 21, ETIQUETA},
        {Ctl::Static, IDC_VS_MENSAJE, "", 135, 106, 111, 13, ETIQUETA},
        {Ctl::Static, IDC_VS_ESTACION, "Posicionamiento Actual", 135, 120, 111, 20, ETIQUETA},
        {Ctl::BitmapButton, IDC_VS_GRABAR, "Grabar", 135, 141, 54, 43, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_VS_MEDIR, "Medir", 192, 141, 54, 43, WS_TABSTOP},
    }};
