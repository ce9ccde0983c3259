// "Sección Sencilla": the stretch (first and last chainage, interval) and a
// grid of the section's values: elevations (axis, increment, automatic),
// superelevations, platform widths and slopes left and right
// (CCrearSeccionSencillaDlg). The cancel button is hidden; the title bar's
// cancels.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "road/dialogs/CCrearSeccionSencillaDlg.h"

using ostrel::platform::Ctl;

// Puts three stretch fields above a grid whose columns start at x 72, 134 and 198. The first two
// columns change meaning on the way down: the headings at y 68 make them axis and increment for
// the elevation row, and those at y 98 make them left and right for the three rows below. The
// third column holds an automatic check box, on the elevation and superelevation rows only. Win32
// tabs through controls in the order they are listed, so the grid is written row by row, left to
// right, and a new field belongs at its place in that order.
OSTREL_DIALOG_TEMPLATE(548) = {
    IDD_SECCION_SENCILLA, 246, 186, "Sección Sencilla", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_SS_ETIQUETA_PK_INICIAL, "PK Inicial", 8, 20, 60, 9},
        {Ctl::Edit, IDC_SS_PK_INICIAL, "", 72, 18, 64, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_SS_ETIQUETA_PK_FINAL, "PK Final", 8, 35, 60, 9},
        {Ctl::Edit, IDC_SS_PK_FINAL, "", 72, 33, 64, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_SS_ETIQUETA_INTERVALO, "Intervalo", 8, 50, 60, 9},
        {Ctl::Edit, IDC_SS_INTERVALO, "", 72, 48, 64, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_SS_ETIQUETA_EJE, "Eje", 72, 68, 58, 9, SS_CENTER},
        {Ctl::Static, IDC_SS_ETIQUETA_INCREMENTO, "Incr.", 134, 68, 58, 9, SS_CENTER},
        {Ctl::Static, IDC_SS_ETIQUETA_COTAS, "Cotas", 8, 81, 62, 9},
        {Ctl::Edit, IDC_SS_COTA_EJE, "", 72, 79, 58, 12, EDICION_NUMERO},
        {Ctl::Edit, IDC_SS_INCREMENTO, "", 134, 79, 58, 12, EDICION_NUMERO},
        {Ctl::CheckBox, IDC_SS_COTA_AUTO, "Auto", 198, 79, 42, 12, CON_TABULADOR},
        {Ctl::Static, IDC_SS_ETIQUETA_IZQ, "Izq.", 72, 98, 58, 9, SS_CENTER},
        {Ctl::Static, IDC_SS_ETIQUETA_DER, "Der.", 134, 98, 58, 9, SS_CENTER},
        {Ctl::Static, IDC_SS_ETIQUETA_PERALTES, "Peraltes %", 8, 111, 62, 9},
        {Ctl::Edit, IDC_SS_PERALTE_IZQ, "", 72, 109, 58, 12, EDICION_NUMERO},
        {Ctl::Edit, IDC_SS_PERALTE_DER, "", 134, 109, 58, 12, EDICION_NUMERO},
        {Ctl::CheckBox, IDC_SS_PERALTE_AUTO, "Auto", 198, 109, 42, 12, CON_TABULADOR},
        {Ctl::Static, IDC_SS_ETIQUETA_PLATAFORMA, "Plataforma", 8, 127, 62, 9},
        {Ctl::Edit, IDC_SS_ANCHO_IZQ, "", 72, 125, 58, 12, EDICION_NUMERO},
        {Ctl::Edit, IDC_SS_ANCHO_DER, "", 134, 125, 58, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_SS_ETIQUETA_TALUDES, "Taludes", 8, 143, 62, 9},
        {Ctl::Edit, IDC_SS_TALUD_IZQ, "", 72, 141, 58, 12, EDICION_NUMERO},
        {Ctl::Edit, IDC_SS_TALUD_DER, "", 134, 141, 58, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_SS_CANCELAR, "Cancelar", 170, 162, 60, 14, WS_TABSTOP, true},
    }};
