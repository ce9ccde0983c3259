// "P.K. y Código": the entry of a stake-out by chainage and section code
// (CRepPkCodEntDtDlg): start chainage, the code with the section view's pick
// beside it, the side, interval, thickness, the three step and question
// checks, the cross-section file and the alignment in use. The axis side and
// the end chainage are kept hidden.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CRepPkCodEntDtDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(308) = {
    IDD_PK_CODIGO, 160, 157, "P.K. y Código", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_PC_ETIQUETA_PK_INICIAL, "P.K. Inicial", 6, 7, 60, 9},
        {Ctl::Edit, IDC_PC_PK_INICIAL, "", 68, 5, 62, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_PC_ETIQUETA_CODIGO, "Código", 6, 22, 60, 9},
        {Ctl::Edit, IDC_PC_CODIGO, "", 68, 20, 62, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::PushButton, IDC_PC_VER_TRANSVERSAL, ">", 134, 20, 20, 12, WS_TABSTOP},
        {Ctl::Static, IDC_PC_ETIQUETA_LADO, "Lado", 6, 37, 60, 9},
        {Ctl::RadioButton, IDC_PC_IZQUIERDA, "Izq.", 68, 36, 40, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_PC_EJE_LADO, "Eje", 90, 36, 4, 4, 0, OCULTO},
        {Ctl::RadioButton, IDC_PC_DERECHA, "Der.", 110, 36, 40, 10},
        {Ctl::CheckBox, IDC_PC_USAR_INTERVALO, "Intervalo", 6, 51, 60, 10, WS_TABSTOP | WS_GROUP},
        {Ctl::Edit, IDC_PC_INTERVALO, "", 68, 50, 62, 12, EDICION_NUMERO},
        {Ctl::Static, IDC_PC_ETIQUETA_ESPESOR, "Espesor", 6, 67, 60, 9},
        {Ctl::Edit, IDC_PC_ESPESOR, "", 68, 65, 62, 12, EDICION_NUMERO},
        {Ctl::CheckBox, IDC_PC_SINGULARES, "Puntos Singulares", 6, 81, 120, 10, WS_TABSTOP},
        {Ctl::CheckBox, IDC_PC_VERTICES, "Vértices de Rasante", 6, 93, 120, 10, WS_TABSTOP},
        {Ctl::CheckBox, IDC_PC_PEDIR_CODIGO, "Pedir Código", 6, 105, 120, 10, WS_TABSTOP},
        {Ctl::Static, IDC_PC_ETIQUETA_TRANSVERSAL, "Transversal", 6, 122, 60, 9},
        {Ctl::ComboBox, IDC_PC_TRANSVERSAL, "", 68, 120, 86, 80, CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL},
        {Ctl::Static, IDC_PC_EJE, "", 6, 140, 126, 9},
        {Ctl::PushButton, IDC_PC_COMPONENTES, "...", 136, 138, 18, 12, WS_TABSTOP},
        {Ctl::Static, IDC_PC_ETIQUETA_PK_FINAL, "P.K. Final", 100, 45, 4, 4, SS_LEFT, OCULTO},
        {Ctl::Edit, IDC_PC_PK_FINAL, "", 110, 45, 4, 4, ES_READONLY, OCULTO},
    }};
