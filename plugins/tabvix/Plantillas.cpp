/*
 * Lays out the grid's dialog and its search dialog as constant data. In the grid, the edit box and
 * the drop-down share one place below the table, so a cell is edited in one or the other. The
 * table is an owner-data list: it stores no texts and asks its dialog for them as it draws.
 */
#include "plugins/tabvix/Plantillas.h"

namespace tabvix {

using ostrel::platform::Ctl;

namespace {
// Lets the Tab key reach the buttons of both dialogs.
constexpr DWORD BOTON = WS_TABSTOP;
}

// Full screen of the handheld (370 x 280 pixels with the caption), so that
// nothing of the window below shows around it.
const ostrel::platform::DialogTemplate PlantillaRejilla = {
    IDD_REJILLA, 246, 173, "", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::PushButton, IDC_ANADIR, "Añadir", 2, 2, 47, 14, BOTON},
        {Ctl::PushButton, IDC_BORRAR, "Borrar", 51, 2, 47, 14, BOTON},
        {Ctl::PushButton, IDC_DESHACER, "Deshacer", 100, 2, 47, 14, BOTON},
        {Ctl::PushButton, IDC_BUSCAR, "Buscar", 149, 2, 47, 14, BOTON},
        {Ctl::PushButton, IDC_BOTON_EXTRA, "", 198, 2, 46, 14, BOTON, true},
        {Ctl::ListView, IDC_LISTA, "", 2, 19, 242, 134, LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
        {Ctl::Static, IDC_ETIQUETA_CELDA, "", 2, 159, 60, 9, SS_LEFTNOWORDWRAP},
        {Ctl::Edit, IDC_TEXTO_CELDA, "", 64, 157, 132, 13, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
        {Ctl::ComboBox, IDC_OPCIONES_CELDA, "", 64, 157, 132, 80, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, true},
        {Ctl::PushButton, IDC_APLICAR, "Aplicar", 198, 157, 46, 14, BOTON},
    }};

// The default button makes Enter start the search. The two buttons are centred: they span 32 to
// 128 of the 160 units, leaving 32 on either side.
const ostrel::platform::DialogTemplate PlantillaBuscar = {
    IDD_BUSCAR, 160, 52, "Buscar", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_ETIQUETA_BUSCAR, "", 6, 6, 148, 9, SS_LEFTNOWORDWRAP},
        {Ctl::Edit, IDC_TEXTO_BUSCAR, "", 6, 17, 148, 13, WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
        {Ctl::DefPushButton, IDOK, "Buscar", 32, 35, 44, 14, BOTON},
        {Ctl::PushButton, IDCANCEL, "Cancelar", 84, 35, 44, 14, BOTON},
    }};

} // namespace tabvix
