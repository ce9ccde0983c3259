// The project's images (CGestionImagenesDlg) and, on the same template, its
// shapefiles (CGestionShapeDlg): the tree of their folders and files under
// the painted title bar. The progress bar, its percentage and its cancel
// button stay hidden.
#include "datamgmt/CGestionImagenesDlg.h"
#include "datamgmt/CGestionShapeDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(886) = {
    IDD_GESTION_IMAGENES, 246, 186, "Imágenes", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::TreeView, IDC_GI_ARBOL, "", 3, 16, 240, 150,
         WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
        {Ctl::Progress, IDC_GI_PROGRESO, "", 3, 170, 150, 10, 0, true},
        {Ctl::Static, IDC_GI_PORCENTAJE, "100%", 156, 171, 24, 9, SS_RIGHT, true},
        {Ctl::PushButton, IDC_GI_CANCELAR, "Cancelar", 190, 169, 53, 12, WS_TABSTOP, true},
    }};
