// "Control de Talud", the options (CCodigosFinTaludDlg), full screen below
// the painted title bar: the cross sections (a file or "Manual"), the manual
// section's axis elevation, platform width and slope, and the reference
// elevation, automatic or at a code picked with ">".
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CCodigosFinTaludDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(295) = {
    IDD_CODIGOS_FIN_TALUD, 246, 186, "Control de Talud", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_FT_ETIQUETA_TRANSVERSAL, "Transversal", 8, 22, 64, 10},
        {Ctl::ComboBox, IDC_FT_TRANSVERSAL, "", 76, 20, 162, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {Ctl::GroupBox, IDC_FT_GRUPO_MANUAL, "Manual", 4, 38, 238, 62},
        {Ctl::Static, IDC_FT_ETIQUETA_COTA, "Cota de Eje", 10, 52, 84, 10},
        {Ctl::Edit, IDC_FT_COTA, "", 98, 50, 70, 13, EDICION_TEXTO},
        {Ctl::CheckBox, IDC_FT_AUTO, "Auto", 174, 51, 60, 10, WS_TABSTOP},
        {Ctl::Static, IDC_FT_ETIQUETA_ANCHO, "Ancho Plataforma", 10, 68, 84, 10},
        {Ctl::Edit, IDC_FT_ANCHO, "", 98, 66, 70, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_FT_ETIQUETA_TALUD, "Talud (x/y)", 10, 84, 84, 10},
        {Ctl::Edit, IDC_FT_TALUD, "", 98, 82, 70, 13, EDICION_TEXTO},
        {Ctl::GroupBox, IDC_FT_GRUPO_REFERENCIA, "Cota de Referencia", 4, 104, 238, 46},
        {Ctl::RadioButton, IDC_FT_AUTOMATICA, "Automática", 10, 118, 90, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_FT_CODIGO_RADIO, "Código", 10, 134, 60, 10},
        {Ctl::Edit, IDC_FT_CODIGO, "", 98, 132, 100, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_FT_ELEGIR_CODIGO, ">", 202, 132, 20, 13, WS_TABSTOP},
        {Ctl::PushButton, IDC_FT_CANCELAR, "Cancelar", 0, 0, 4, 4, 0, true},
    }};
