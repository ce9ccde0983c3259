// "Lectura de Punto": one point reading of the field book
// (CEditarPunLevDlg). Full screen below the painted title bar.
#include "datamgmt/CEditarPunLevDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

// Shows two text lines that start empty and, below them, five label-and-edit rows 18 units apart
// (edits at y 43, 61, 79, 97 and 115). The first four edits take the shared numeric style; the
// code edit spells out its own, where ES_AUTOHSCROLL lets the text run on beyond the 90-unit
// width. The labels have ids of their own, so code can reach them too.
OSTREL_DIALOG_TEMPLATE(446) = {
    IDD_EDITAR_PUN_LEV, 246, 186, "Lectura de Punto", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_EPL_PUNTO, "", 20, 24, 100, 10},
        {Ctl::Static, IDC_EPL_ESTACION, "", 126, 24, 110, 10},
        {Ctl::Static, IDC_EPL_ETIQUETA_HZ, "Ang.Hor.", 40, 45, 60, 10},
        {Ctl::Edit, IDC_EPL_HZ, "", 104, 43, 90, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EPL_ETIQUETA_V, "Ang.Ver.", 40, 63, 60, 10},
        {Ctl::Edit, IDC_EPL_V, "", 104, 61, 90, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EPL_ETIQUETA_DISTANCIA, "Distancia", 40, 81, 60, 10},
        {Ctl::Edit, IDC_EPL_DISTANCIA, "", 104, 79, 90, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EPL_ETIQUETA_ALTURA, "Alt.Prisma", 40, 99, 60, 10},
        {Ctl::Edit, IDC_EPL_ALTURA, "", 104, 97, 90, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EPL_ETIQUETA_CODIGO, "Código", 40, 117, 60, 10},
        {Ctl::Edit, IDC_EPL_CODIGO, "", 104, 115, 90, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    }};
