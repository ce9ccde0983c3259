// "Cabezas y Pies": the data of the slope heads and feet stake-out
// (CReplanCyPETDlg): the cross-section file, the first chainage, the optional
// cut and fill slopes, the reference elevation (automatic or by a section
// code) and the description check. The setback field is kept hidden.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CReplanCyPETDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(317) = {
    IDD_CABEZAS_PIES_ENTRADA, 160, 172, "Cabezas y Pies", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_CPE_ETIQUETA_TRANSVERSAL, "Transversal", 6, 7, 52, 9},
        {Ctl::ComboBox, IDC_CPE_TRANSVERSAL, "", 60, 5, 94, 80, CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL},
        {Ctl::Static, IDC_CPE_ETIQUETA_PK, "P.K. Inicial", 6, 23, 52, 9},
        {Ctl::Edit, IDC_CPE_PK, "", 60, 21, 60, 12, EDICION_TEXTO | ES_RIGHT},
        {Ctl::GroupBox, IDC_CPE_TALUDES, "Taludes opcionales", 4, 37, 152, 45},
        {Ctl::Static, IDC_CPE_ETIQUETA_DESMONTE, "Desmonte", 10, 51, 52, 9},
        {Ctl::Edit, IDC_CPE_DESMONTE, "", 66, 49, 60, 12, EDICION_TEXTO | ES_RIGHT},
        {Ctl::Static, IDC_CPE_ETIQUETA_TERRAPLEN, "Terraplén", 10, 66, 52, 9},
        {Ctl::Edit, IDC_CPE_TERRAPLEN, "", 66, 64, 60, 12, EDICION_TEXTO | ES_RIGHT},
        {Ctl::GroupBox, IDC_CPE_COTA_REFERENCIA, "Cota de Referencia", 4, 86, 152, 45},
        {Ctl::RadioButton, IDC_CPE_AUTOMATICA, "Automática", 10, 99, 80, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_CPE_POR_CODIGO, "Código", 10, 115, 50, 10},
        {Ctl::Edit, IDC_CPE_CODIGO, "", 66, 114, 84, 12, EDICION_TEXTO | WS_GROUP},
        {Ctl::CheckBox, IDC_CPE_PEDIR_CODIGO, "Pedir Código", 6, 137, 100, 10, WS_TABSTOP},
        {Ctl::PushButton, IDC_CPE_CANCELAR, "Cancelar", 100, 153, 56, 15, WS_TABSTOP},
        {Ctl::Static, IDC_CPE_ETIQUETA_RETRANQUEO, "Retranqueo", 6, 155, 4, 4, 0, OCULTO},
        {Ctl::Edit, IDC_CPE_RETRANQUEO, "", 12, 155, 4, 4, EDICION_TEXTO, OCULTO},
    }};
