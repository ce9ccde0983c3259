// "Replanteo de Puntos": the six ways of giving the targets of a point
// stake-out, each radio with its fields or "..." button beside it, the
// description check and the points file in use (CRepPuntosEntDtDlg). Two
// buttons of an older layout are kept hidden.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "stakeout/CRepPuntosEntDtDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(311) = {
    IDD_REP_PUNTOS_ENTRADA, 160, 172, "Replanteo de Puntos", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::RadioButton, IDC_RE_MANUAL, "Manual", 6, 5, 58, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_RE_INTERVALO, "Intervalo", 6, 19, 58, 10},
        {Ctl::RadioButton, IDC_RE_CODIGO, "Código", 6, 33, 58, 10},
        {Ctl::RadioButton, IDC_RE_GRAFICO, "Gráfico", 6, 47, 58, 10},
        {Ctl::RadioButton, IDC_RE_INDIVIDUAL, "Individual", 6, 61, 58, 10},
        {Ctl::RadioButton, IDC_RE_BASE, "Base", 6, 75, 58, 10},
        {Ctl::PushButton, IDC_RE_COORDENADAS, "...", 68, 4, 18, 12, WS_TABSTOP | WS_GROUP},
        {Ctl::ComboBox, IDC_RE_CODIGOS, "", 68, 32, 86, 80, CBS_DROPDOWN | WS_TABSTOP | WS_VSCROLL},
        {Ctl::Edit, IDC_RE_NOMBRE, "", 68, 60, 64, 12, EDICION_TEXTO},
        {Ctl::PushButton, IDC_RE_LISTA_PUNTOS, "...", 136, 60, 18, 12, WS_TABSTOP},
        {Ctl::PushButton, IDC_RE_ELEGIR_BASE, "...", 68, 74, 18, 12, WS_TABSTOP | WS_DISABLED},
        {Ctl::Static, IDC_RE_ETIQUETA_PRIMERO, "Primero", 6, 93, 58, 9},
        {Ctl::Edit, IDC_RE_PRIMERO, "", 68, 91, 86, 12, EDICION_TEXTO},
        {Ctl::Static, IDC_RE_ETIQUETA_ULTIMO, "Último", 6, 107, 58, 9},
        {Ctl::Edit, IDC_RE_ULTIMO, "", 68, 105, 86, 12, EDICION_TEXTO},
        {Ctl::Static, IDC_RE_ETIQUETA_INTERVALO, "Intervalo", 6, 121, 58, 9},
        {Ctl::Edit, IDC_RE_INTERVALO_TEXTO, "", 68, 119, 40, 12, EDICION_TEXTO | ES_RIGHT},
        {Ctl::CheckBox, IDC_RE_PEDIR_CODIGO, "Pedir Código", 6, 137, 100, 10, WS_TABSTOP},
        {Ctl::Static, IDC_RE_NOMBRE_FICHERO, "", 6, 155, 126, 9},
        {Ctl::PushButton, IDC_RE_FICHERO, "...", 136, 153, 18, 12, WS_TABSTOP},
        {Ctl::PushButton, IDC_RE_CAD, "Designar", 110, 45, 4, 4, WS_TABSTOP, OCULTO},
        {Ctl::PushButton, IDC_RE_CANCELAR, "Cancelar", 116, 45, 4, 4, WS_TABSTOP, OCULTO},
    }};
