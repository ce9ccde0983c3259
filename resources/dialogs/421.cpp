// The solutions of an intersection: the figure drawn on the left, the chosen
// solution, its number and code and "Grabar" on the right (CRectaCirculoDtDlg).
// Full screen below the painted title bar.
#include "calc/dialogs/CRectaCirculoDtDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(421) = {
    IDD_RECTA_CIRCULO_DT, 246, 186, "Soluciones", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_RCD_DIBUJO, "", 4, 18, 128, 164, WS_BORDER},
        {Ctl::GroupBox, IDC_RCD_GRUPO_SOLUCION, "Seleccionar", 138, 16, 104, 40},
        {Ctl::RadioButton, IDC_RCD_SOLUCION1, "Solución 1", 146, 28, 90, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_RCD_SOLUCION2, "Solución 2", 146, 41, 90, 10},
        {Ctl::PushButton, IDC_RCD_NOMBRE_SOLUCION, "Solución", 138, 60, 104, 13, WS_GROUP},
        {Ctl::Static, IDC_RCD_ETIQUETA_X, "X", 140, 79, 14, 9},
        {Ctl::Edit, IDC_RCD_X, "", 156, 77, 86, 12, EDICION_TEXTO | ES_RIGHT},
        {Ctl::Static, IDC_RCD_ETIQUETA_Y, "Y", 140, 94, 14, 9},
        {Ctl::Edit, IDC_RCD_Y, "", 156, 92, 86, 12, EDICION_TEXTO | ES_RIGHT},
        {Ctl::Static, IDC_RCD_ETIQUETA_Z, "Z", 140, 109, 14, 9},
        {Ctl::Edit, IDC_RCD_Z, "", 156, 107, 86, 12, EDICION_TEXTO | ES_RIGHT},
        {Ctl::Static, IDC_RCD_ETIQUETA_NUMERO, "Número", 140, 128, 40, 9},
        {Ctl::Edit, IDC_RCD_NUMERO, "", 182, 126, 60, 12, EDICION_TEXTO},
        {Ctl::Static, IDC_RCD_ETIQUETA_CODIGO, "Código", 140, 143, 40, 9},
        {Ctl::Edit, IDC_RCD_CODIGO, "", 182, 141, 60, 12, EDICION_TEXTO},
        {Ctl::PushButton, IDC_RCD_GRABAR, "Grabar", 182, 160, 60, 18, WS_TABSTOP},
    }};
