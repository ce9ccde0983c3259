// "P.K. y Desplazamiento": the entry of a stake-out by chainage and offset
// (CReplateoPkDespEntDatosDlg): start chainage with the section view's pick
// beside it, offset, interval, thickness, the three step and question
// checks, the cross-section file and the alignment in use. The end chainage
// and a Cancel button of an older layout are kept hidden.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CReplateoPkDespEntDatosDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(389) = {
    IDD_PK_DESPLAZAMIENTO, 160, 142, "P.K. y Desplazamiento", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_PD_ETIQUETA_PK_INICIAL, "P.K. Inicial", 6, 7, 60, 9},
        {Ctl::Edit, IDC_PD_PK_INICIAL, "", 68, 5, 62, 12, EDICION_NUMERO},
        {Ctl::PushButton, IDC_PD_VER_TRANSVERSAL, ">", 134, 5, 20, 12, WS_TABSTOP},
        {Ctl::Static, IDC_PD_ETIQUETA_DESPLAZAMIENTO, "Desplazamiento", 6, 22, 60, 9},
        {Ctl::Edit, IDC_PD_DESPLAZAMIENTO, "", 68, 20, 62, 12, EDICION_NUMERO},
        {Ctl::CheckBox, IDC_PD_USAR_INTERVALO, "Intervalo", 6, 36, 60, 10, WS_TABSTOP},
        {Ctl::Edit, IDC_PD_INTERVALO, "", 68, 35, 62, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_PD_ETIQUETA_ESPESOR, "Espesor", 6, 52, 60, 9},
        {Ctl::Edit, IDC_PD_ESPESOR, "", 68, 50, 62, 12, EDICION_NUMERO},
        {Ctl::CheckBox, IDC_PD_SINGULARES, "Puntos Singulares", 6, 66, 120, 10, WS_TABSTOP},
        {Ctl::CheckBox, IDC_PD_VERTICES, "Vértices de Rasante", 6, 78, 120, 10, WS_TABSTOP},
        {Ctl::CheckBox, IDC_PD_PEDIR_CODIGO, "Pedir Código", 6, 90, 120, 10, WS_TABSTOP},
        {Ctl::Static, IDC_PD_ETIQUETA_TRANSVERSAL, "Transversal", 6, 107, 60, 9},
        {Ctl::ComboBox, IDC_PD_TRANSVERSAL, "", 68, 105, 86, 80, CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL},
        {Ctl::Static, IDC_PD_EJE, "", 6, 125, 126, 9},
        {Ctl::PushButton, IDC_PD_COMPONENTES, "...", 136, 123, 18, 12, WS_TABSTOP},
        {Ctl::Edit, IDC_PD_PK_FINAL, "", 110, 45, 4, 4, ES_READONLY, OCULTO},
        {Ctl::PushButton, IDC_PD_CANCELAR, "Cancelar", 116, 45, 4, 4, WS_TABSTOP, OCULTO},
    }};
