// The alignment file and the three output choices of graphic alignment
// taking (CSelFichTomarEjeDlg). Full screen below the painted title bar.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CSelFichTomarEjeDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(877) = {
    IDD_SEL_FICH_TOMAR_EJE, 246, 186, "Toma gráfica de eje", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_SFE_ETIQUETA_FICHERO, "Fichero", 8, 28, 34, 10},
        {Ctl::Static, IDC_SFE_FICHERO, "", 44, 28, 156, 10},
        {Ctl::PushButton, IDC_SFE_ELEGIR, "...", 206, 25, 34, 15, WS_TABSTOP},
        {Ctl::CheckBox, IDC_SFE_RASANTE, "Grabar rasante", 12, 54, 200, 12, CON_TABULADOR},
        {Ctl::CheckBox, IDC_SFE_LONGITUDINAL, "Grabar longitudinal", 12, 72, 200, 12, CON_TABULADOR},
        {Ctl::CheckBox, IDC_SFE_EJE_ACTUAL, "Establecer cómo eje actual", 12, 90, 200, 12, CON_TABULADOR},
    }};
