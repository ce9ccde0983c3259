// "Sistema de Proyección": plane or UTM coordinates for the resection
// (CInterInvProyeccDlg), full screen below the painted title bar.
#include "instrument/CInterInvProyeccDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

// Gives each of the two projections a radio button with its own field indented below it: the scale
// factor under Planas, the zone under UTM. The two buttons are listed one after the other although
// the scale row is drawn between them (y 42, 58, 88), which keeps them together in one radio
// group.
OSTREL_DIALOG_TEMPLATE(468) = {
    IDD_INTER_INV_PROYECCION, 246, 186, "Sistema de Proyección", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_IIP_PREGUNTA, "Coordenadas de la estación", 8, 24, 230, 10},
        {Ctl::RadioButton, IDC_IIP_PLANAS, "Planas", 16, 42, 80, 10, PRIMERO_DEL_GRUPO},
        {Ctl::RadioButton, IDC_IIP_UTM, "UTM", 16, 88, 80, 10},
        {Ctl::Static, IDC_IIP_ETIQUETA_ESCALA, "Factor de escala", 28, 60, 80, 10},
        {Ctl::Edit, IDC_IIP_ESCALA, "", 112, 58, 70, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_IIP_ETIQUETA_HUSO, "Huso", 28, 106, 80, 10},
        {Ctl::Edit, IDC_IIP_HUSO, "", 112, 104, 40, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_IIP_CANCELAR, "Cancelar", 88, 150, 70, 16, WS_TABSTOP},
    }};
