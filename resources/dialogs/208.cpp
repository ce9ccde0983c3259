// "Lectura": one reading shown as distance, angles, coordinates and height
// difference (CLecturaDlg). Full screen below the painted title bar.
#include "instrument/CLecturaDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(208) = {
    IDD_LECTURA, 246, 186, "Lectura", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::BitmapButton, IDC_LEC_MEDIR, "Medir", 8, 26, 48, 28, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_LEC_ANGULOS, "Ángulos", 8, 60, 48, 28, WS_TABSTOP},
        {Ctl::GroupBox, IDC_LEC_MARCO, "Datos de la Lectura", 64, 18, 174, 132},
        {Ctl::Static, IDC_LEC_ETIQUETA_DISTANCIA, "Dr", 74, 34, 64, 10},
        {Ctl::Static, IDC_LEC_DISTANCIA, "", 140, 34, 88, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEC_ETIQUETA_HORIZONTAL, "H", 74, 50, 64, 10},
        {Ctl::Static, IDC_LEC_HORIZONTAL, "", 140, 50, 88, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEC_ETIQUETA_VERTICAL, "V", 74, 66, 64, 10},
        {Ctl::Static, IDC_LEC_VERTICAL, "", 140, 66, 88, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEC_ETIQUETA_X, "X", 74, 86, 64, 10},
        {Ctl::Static, IDC_LEC_X, "", 140, 86, 88, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEC_ETIQUETA_Y, "Y", 74, 102, 64, 10},
        {Ctl::Static, IDC_LEC_Y, "", 140, 102, 88, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEC_ETIQUETA_Z, "Z", 74, 118, 64, 10},
        {Ctl::Static, IDC_LEC_Z, "", 140, 118, 88, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEC_ETIQUETA_DESNIVEL, "Desnivel", 74, 134, 64, 10},
        {Ctl::Static, IDC_LEC_DESNIVEL, "", 140, 134, 88, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEC_LINEA, "", 8, 158, 230, 10},
    }};
