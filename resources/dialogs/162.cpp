// "Tomar Eje": the start chainage, the start and end points with their
// coordinates and the buttons that choose them, and accept and cancel
// (CTomaEjeDLG). Full screen below the painted title bar.
#include "alignment/CTomaEjeDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(162) = {
    IDD_TOMA_EJE, 246, 186, "Tomar Eje", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_TE_ETIQUETA_PK, "Pk Inicial", 8, 24, 50, 10},
        {Ctl::Edit, IDC_TE_PK, "", 62, 22, 80, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_TE_PUNTO_INICIAL, "Punto Inicial", 10, 50, 106, 16, WS_TABSTOP},
        {Ctl::Static, -1, "X", 10, 74, 10, 10},
        {Ctl::Edit, IDC_TE_X_INICIAL, "", 22, 72, 94, 13, EDICION_TEXTO},
        {Ctl::Static, -1, "Y", 10, 92, 10, 10},
        {Ctl::Edit, IDC_TE_Y_INICIAL, "", 22, 90, 94, 13, EDICION_TEXTO},
        {Ctl::Static, -1, "Z", 10, 110, 10, 10},
        {Ctl::Edit, IDC_TE_Z_INICIAL, "", 22, 108, 94, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_TE_PUNTO_FINAL, "Punto Final", 130, 50, 106, 16, WS_TABSTOP},
        {Ctl::Static, -1, "X", 130, 74, 10, 10},
        {Ctl::Edit, IDC_TE_X_FINAL, "", 142, 72, 94, 13, EDICION_TEXTO},
        {Ctl::Static, -1, "Y", 130, 92, 10, 10},
        {Ctl::Edit, IDC_TE_Y_FINAL, "", 142, 90, 94, 13, EDICION_TEXTO},
        {Ctl::Static, -1, "Z", 130, 110, 10, 10},
        {Ctl::Edit, IDC_TE_Z_FINAL, "", 142, 108, 94, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_TE_ACEPTAR, "Aceptar", 30, 150, 80, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_TE_CANCELAR, "Cancelar", 136, 150, 80, 18, WS_TABSTOP},
    }};
