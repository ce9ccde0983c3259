// "Configurar Cálculo": plan and height marks of one resection base
// (CIntInvConfDlg), a small window below its painted title bar.
#include "instrument/CIntInvConfDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(359) = {
    IDD_INT_INV_CONF, 150, 84, "Configurar Cálculo", "MS Sans Serif", 8, WS_POPUP | WS_BORDER,
    {
        {Ctl::Static, IDC_IIC_BASE, "Base:", 8, 22, 134, 10},
        {Ctl::GroupBox, IDC_IIC_GRUPO, "Calcular en", 8, 36, 134, 42},
        {Ctl::CheckBox, IDC_IIC_PLANIMETRIA, "Planimetría", 18, 48, 110, 10, WS_TABSTOP},
        {Ctl::CheckBox, IDC_IIC_ALTIMETRIA, "Altimetría", 18, 62, 110, 10, WS_TABSTOP},
    }};
