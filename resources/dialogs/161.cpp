// "Toma de datos": the older data-collection menu's buttons in two columns,
// the three capture modes of an older layout, and the current station with
// its instrument height (COpcionesTomarDLG). OK is in the caption.
#include "platform/DialogTemplate.h"
#include "roadwork/COpcionesTomarDLG.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(161) = {
    IDD_OPCIONES_TOMAR, 170, 196, "Toma de datos", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Static, IDC_OT_ETIQUETA_ESTACION, "Estación:", 6, 6, 56, 9},
        {Ctl::Static, IDC_OT_ESTACION, "", 64, 6, 100, 9},
        {Ctl::Static, IDC_OT_ETIQUETA_ALTURA, "Alt.Ap.:", 6, 17, 56, 9},
        {Ctl::Static, IDC_OT_ALTURA, "", 64, 17, 100, 9},
        {Ctl::PushButton, IDC_OT_POSICIONAMIENTO, "Posicionamiento", 6, 32, 76, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_OT_REFERENCIA, "Referencia", 88, 32, 76, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_OT_LECTURA_PUNTOS, "Lectura de puntos", 6, 54, 76, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_OT_LECTURA_ESTACIONES, "Lectura de estaciones", 88, 54, 76, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_OT_LONGITUDINAL, "Longitudinal", 6, 76, 76, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_OT_PERFILES, "Perfiles Transversales", 88, 76, 76, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_OT_CALCULO_PUNTOS, "Calculo de Puntos", 6, 98, 76, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_OT_CALCULO_ESTACIONES, "Calculo de Estaciones", 88, 98, 76, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_OT_INVERSA, "Intersección Inversa", 6, 120, 76, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_OT_LEVANTAMIENTO, "Levantamiento", 88, 120, 76, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_OT_OBSERVACIONES, "Observaciones", 6, 142, 76, 18, WS_TABSTOP},
        {Ctl::GroupBox, -1, "Captura", 4, 162, 162, 30},
        {Ctl::PushButton, IDC_OT_POR_DISTANCIA, "Por Distancia", 8, 172, 50, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OT_POR_TIEMPO, "Por Tiempo", 60, 172, 50, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OT_STOP_AND_GO, "Stop and Go", 112, 172, 50, 16, WS_TABSTOP},
    }};
