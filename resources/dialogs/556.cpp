// "Sección Sencilla": the simple-section stake-out (CReplanteoLibreEtDlg).
// Full screen below the painted title bar: the section view on the left
// (placed in pixels by the dialog) with the axis elevation's controls under
// it, on the right the instrument line, the chainage, the guidance, the
// elevation, the station and the two large buttons.
// The instrument line has room for three lines: in remote mode the reading
// wraps and the pole and instrument heights follow it.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CReplanteoLibreEtDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(556) = {
    IDD_REPLANTEO_LIBRE, 246, 186, "Sección Sencilla", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_RS_CAD, "", 0, 15, 132, 140, SS_BLACKFRAME},
        {Ctl::Static, IDC_RS_ETIQUETA_COTA, "Cota", 2, 161, 18, 9, ETIQUETA},
        {Ctl::Edit, IDC_RS_COTA_EJE, "", 20, 159, 44, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_RS_ETIQUETA_INCREMENTO, "I.", 67, 161, 8, 9, ETIQUETA},
        {Ctl::Edit, IDC_RS_INCREMENTO, "", 76, 159, 40, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_RS_FIJAR_COTA, ">", 118, 159, 14, 12, WS_TABSTOP},
        {Ctl::PushButton, IDC_RS_MEDIR_COTA, "Cota", 2, 173, 40, 12, WS_TABSTOP},
        {Ctl::CheckBox, IDC_RS_AUTOMATICA, "Auto.", 48, 174, 50, 10, WS_TABSTOP},
        {Ctl::Static, IDC_RS_LINEA, "", 135, 16, 111, 30, ETIQUETA},
        {Ctl::Static, IDC_RS_PK, "", 135, 47, 111, 12, ETIQUETA},
        {Ctl::Static, IDC_RS_GUIA, "", 135, 60, 111, 30, ETIQUETA},
        {Ctl::Static, IDC_RS_COTA, "", 135, 91, 111, 24, ETIQUETA},
        {Ctl::Static, IDC_RS_ESTACION, "Posicionamiento Actual", 135, 117, 111, 22, ETIQUETA},
        {Ctl::BitmapButton, IDC_RS_GRABAR, "Grabar", 135, 141, 54, 43, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_RS_MEDIR, "Medir", 192, 141, 54, 43, WS_TABSTOP},
    }};
