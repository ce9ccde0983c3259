// "Levantamiento": the field-book manager (COpLevDLG): two columns of buttons over the
// status line that names the current file. One button of an older layout is kept hidden.
#include "datamgmt/COpLevDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(206) = {
    IDD_OP_LEVANTAMIENTO, 190, 110, "Levantamiento", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::PushButton, IDC_OP_SELECCIONAR, "Seleccionar", 4, 4, 90, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_BORRAR, "Borrar Fichero", 96, 4, 90, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_NUEVO, "Nuevo Fichero", 4, 24, 90, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_POSICIONAMIENTOS, "Posicionamientos", 96, 24, 90, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_LECTURA_PUNTOS, "Lectura de Puntos", 4, 44, 90, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_LECTURA_ESTACIONES, "Lectura de Estaciones", 96, 44, 90, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_DIBUJAR, "Dibujar", 4, 64, 90, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_OP_EDITAR, "Editar", 0, 0, 4, 4, 0, OCULTO},
    }};
