// "Lectura de Estación": the direct and reverse faces of a reading to a
// target (CEditarEstLevDlg). Full screen below the painted title bar.
#include "datamgmt/CEditarEstLevDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

// Sets two matching columns side by side, the inverse one being the direct one moved 120 units
// right: box 6 to 126, labels 12 to 132, edits 58 to 178. A change to one column needs the same
// change in the other to keep them level. Rows are 17 units apart and the boxes end at 38 + 86 =
// 124, so a fifth row, with its edit at y 119, would run out of the box and touch the code row at
// 132. The code edit spans both columns, ending at 58 + 176 = 234 like the inverse edits. The
// trailing true keeps the check box hidden.
OSTREL_DIALOG_TEMPLATE(447) = {
    IDD_EDITAR_EST_LEV, 246, 186, "Lectura de Estación", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_EEL_ESTACION, "", 10, 24, 110, 10},
        {Ctl::Static, IDC_EEL_OBJETIVO, "", 126, 24, 110, 10},
        {Ctl::GroupBox, IDC_EEL_MARCO_DIRECTA, "Lectura Directa", 6, 38, 114, 86},
        {Ctl::Static, IDC_EEL_ETIQUETA_HZ_D, "Ang.Hor.", 12, 53, 44, 10},
        {Ctl::Edit, IDC_EEL_HZ_DIRECTA, "", 58, 51, 56, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EEL_ETIQUETA_V_D, "Ang.Ver.", 12, 70, 44, 10},
        {Ctl::Edit, IDC_EEL_V_DIRECTA, "", 58, 68, 56, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EEL_ETIQUETA_DIST_D, "Distancia", 12, 87, 44, 10},
        {Ctl::Edit, IDC_EEL_DIST_DIRECTA, "", 58, 85, 56, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EEL_ETIQUETA_ALT_D, "Alt.Prisma", 12, 104, 44, 10},
        {Ctl::Edit, IDC_EEL_ALTURA_DIRECTA, "", 58, 102, 56, 13, EDICION_NUMERO},
        {Ctl::GroupBox, IDC_EEL_MARCO_INVERSA, "Lectura Inversa", 126, 38, 114, 86},
        {Ctl::Static, IDC_EEL_ETIQUETA_HZ_I, "Ang.Hor.", 132, 53, 44, 10},
        {Ctl::Edit, IDC_EEL_HZ_INVERSA, "", 178, 51, 56, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EEL_ETIQUETA_V_I, "Ang.Ver.", 132, 70, 44, 10},
        {Ctl::Edit, IDC_EEL_V_INVERSA, "", 178, 68, 56, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EEL_ETIQUETA_DIST_I, "Distancia", 132, 87, 44, 10},
        {Ctl::Edit, IDC_EEL_DIST_INVERSA, "", 178, 85, 56, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EEL_ETIQUETA_ALT_I, "Alt.Prisma", 132, 104, 44, 10},
        {Ctl::Edit, IDC_EEL_ALTURA_INVERSA, "", 178, 102, 56, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_EEL_ETIQUETA_CODIGO, "Código", 12, 134, 40, 10},
        {Ctl::Edit, IDC_EEL_CODIGO, "", 58, 132, 176, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::CheckBox, IDC_EEL_CIRCULO_INVERSO, "Círculo Inverso", 12, 152, 100, 10, WS_TABSTOP, true},
    }};
