// "Base de Datos de Códigos": one definition of the codes library at a time
// (COpCodPunDlg), below the painted title bar. The code-entry options, the
// colour swatch and a cancel button of an older layout stay hidden.
#include "datamgmt/COpCodPunDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(205) = {
    IDD_OP_COD_PUN, 246, 186, "Base de Datos de Códigos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_BDC_ETIQUETA_CODIGO, "Código", 12, 28, 44, 10},
        {Ctl::Edit, IDC_BDC_CODIGO, "", 60, 26, 120, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_BDC_ETIQUETA_TIPO, "Tipo", 12, 46, 44, 10},
        {Ctl::ComboBox, IDC_BDC_TIPO, "", 60, 44, 80, 60, COMBO_LISTA},
        {Ctl::Static, IDC_BDC_ETIQUETA_CAPA, "Capa", 12, 64, 44, 10},
        {Ctl::Edit, IDC_BDC_CAPA, "", 60, 62, 120, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_BDC_ETIQUETA_COLOR, "Color", 12, 82, 44, 10},
        {Ctl::Edit, IDC_BDC_COLOR, "", 60, 80, 40, 13, EDICION_TEXTO | ES_RIGHT},
        {Ctl::PushButton, IDC_BDC_ELEGIR_COLOR, ">", 104, 80, 16, 13, WS_TABSTOP},
        {Ctl::Static, IDC_BDC_MUESTRA, "Static", 124, 80, 13, 13, 0, OCULTO},
        {Ctl::Static, IDC_BDC_ELEMENTO, "Elemento", 12, 100, 44, 10},
        {Ctl::ComboBox, IDC_BDC_BLOQUE, "", 60, 98, 120, 80, COMBO_LISTA},
        {Ctl::BitmapButton, IDC_BDC_NUEVO, "Nuevo", 200, 26, 22, 22, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_BDC_BORRAR, "Borrar", 200, 60, 22, 22, WS_TABSTOP},
        {Ctl::PushButton, IDC_BDC_ANTERIOR, "<", 60, 130, 40, 18, WS_TABSTOP},
        {Ctl::PushButton, IDC_BDC_SIGUIENTE, ">", 140, 130, 40, 18, WS_TABSTOP},
        {Ctl::GroupBox, IDC_BDC_OPCIONES, "Opciones", 8, 152, 230, 30, 0, OCULTO},
        {Ctl::Static, IDC_BDC_ETIQUETA_SUFIJO, "Sufijo del Código", 12, 164, 60, 10, 0, OCULTO},
        {Ctl::Edit, IDC_BDC_SUFIJO, "", 74, 162, 50, 13, EDICION_TEXTO, OCULTO},
        {Ctl::CheckBox, IDC_BDC_ADICIONAR, "Adicionar Códigos", 130, 163, 90, 11, WS_TABSTOP, OCULTO},
        {Ctl::PushButton, IDC_BDC_CANCELAR, "Cancelar", 200, 100, 40, 14, WS_TABSTOP, OCULTO},
    }};
