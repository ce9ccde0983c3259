// "Malla de Puntos": the base line's two points, the cell and the rows, the
// staggered method and the contour (COpPunMallaDlg). Full screen below the
// painted title bar.
#include "calc/dialogs/COpPunMallaDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(404) = {
    IDD_MALLA_PUNTOS, 246, 186, "Malla de Puntos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_MP_ETIQUETA_INICIO, "Punto Inicial", 10, 24, 56, 9},
        {Ctl::Static, IDC_MP_INICIO, "", 68, 24, 132, 9},
        {Ctl::PushButton, IDC_MP_ELEGIR_INICIO, "...", 206, 22, 28, 12, WS_TABSTOP},
        {Ctl::Static, IDC_MP_ETIQUETA_FIN, "Punto Final", 10, 40, 56, 9},
        {Ctl::Static, IDC_MP_FIN, "", 68, 40, 132, 9},
        {Ctl::PushButton, IDC_MP_ELEGIR_FIN, "...", 206, 38, 28, 12, WS_TABSTOP},
        {Ctl::GroupBox, IDC_MP_GRUPO_CELDA, "Dimensiones Celda", 8, 56, 230, 50},
        {Ctl::Static, IDC_MP_ETIQUETA_ANCHO, "Horizontal", 18, 72, 50, 9},
        {Ctl::Edit, IDC_MP_ANCHO, "", 76, 70, 60, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_MP_ETIQUETA_SEPARACION, "Vertical", 18, 88, 50, 9},
        {Ctl::Edit, IDC_MP_SEPARACION, "", 76, 86, 60, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_MP_ETIQUETA_FILAS, "Número Filas", 18, 116, 56, 9},
        {Ctl::Edit, IDC_MP_FILAS, "", 76, 114, 60, 12, EDICION_NUMERO},
        {Ctl::CheckBox, IDC_MP_TRESBOLILLO, "Tresbolillos", 146, 115, 88, 10, WS_TABSTOP},
        {Ctl::CheckBox, IDC_MP_USAR_CONTORNO, "Limitar", 18, 140, 50, 10, WS_TABSTOP},
        {Ctl::PushButton, IDC_MP_CONTORNO, "Contorno", 76, 137, 60, 15, WS_TABSTOP},
        {Ctl::Static, IDC_MP_PUNTOS_CONTORNO, "0 puntos", 146, 140, 88, 9},
    }};
