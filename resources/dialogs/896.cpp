// "WMS": the server list, the chosen server's layers, reference system and
// image format (CGestionWmsDlg). Full screen below the painted title bar.
#include "datamgmt/CGestionWmsDlg.h"
#include "platform/DialogTemplate.h"
#include "platform/ListSelection.h"

using ostrel::platform::Ctl;

// Lays out the server choice above the settings that belong to a map request. The address box is
// read-only and has no WS_TABSTOP, so the keyboard passes over it, yet a long address can still be
// scrolled. The layer list has LBS_MULTIPLESEL: several layers can be selected at once, and code
// reading it must expect a set of selections, not a single index. Server, reference system and
// format are lists that take no typed value.
OSTREL_DIALOG_TEMPLATE(896) = {
    IDD_GESTION_WMS, 246, 172, "WMS", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_GW_ETIQUETA_SERVIDOR, "Servidor", 8, 23, 44, 9},
        {Ctl::ComboBox, IDC_GW_SERVIDOR, "", 54, 21, 184, 90, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {Ctl::Edit, IDC_GW_DIRECCION, "", 8, 36, 230, 12, WS_BORDER | ES_AUTOHSCROLL | ES_READONLY},
        {Ctl::PushButton, IDC_GW_NUEVO, "Nuevo", 8, 51, 74, 14, WS_TABSTOP},
        {Ctl::PushButton, IDC_GW_EDITAR, "Editar", 86, 51, 74, 14, WS_TABSTOP},
        {Ctl::PushButton, IDC_GW_BORRAR, "Borrar", 164, 51, 74, 14, WS_TABSTOP},
        {Ctl::Static, IDC_GW_ETIQUETA_CAPAS, "Capas", 8, 69, 100, 9},
        {Ctl::ListBox, IDC_GW_CAPAS, "", 8, 79, 230, 50, WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_MULTIPLESEL},
        {Ctl::Static, IDC_GW_ETIQUETA_SISTEMA, "Sistema de referencia", 8, 135, 80, 9},
        {Ctl::ComboBox, IDC_GW_SISTEMA, "", 90, 133, 126, 90, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {Ctl::PushButton, IDC_GW_MAS, "+", 220, 133, 18, 13, WS_TABSTOP},
        {Ctl::Static, IDC_GW_ETIQUETA_FORMATO, "Formato", 8, 153, 80, 9},
        {Ctl::ComboBox, IDC_GW_FORMATO, "", 90, 151, 84, 90, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {Ctl::PushButton, IDC_GW_VER_MAPA, "Ver Mapa", 178, 150, 60, 15, WS_TABSTOP},
    }};
