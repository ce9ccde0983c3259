// "Informe Orientación": the check measurement of the angular orientation
// against the coordinates (COrientaInformeDlg).
#include "instrument/COrientaInformeDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

// Repeats one block twice, for distance and for height difference: calculated value, measured
// value and their difference, on rows 12 units apart. The second block is the first moved down 54
// units (box 4 to 58, first row 16 to 70), so a change in one has to be copied to the other. The
// values are right-aligned static texts, which leaves SI and NO as the only tab stops. Both
// buttons have ids of their own instead of IDOK and IDCANCEL, and the system menu gives a third
// way out besides them.
OSTREL_DIALOG_TEMPLATE(545) = {
    IDD_ORIENTA_INFORME, 160, 144, "Informe Orientación", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::GroupBox, IDC_OI_GRUPO_DISTANCIA, "Distancia", 6, 4, 148, 50},
        {Ctl::Static, IDC_OI_ETIQUETA_DISTANCIA_CALCULADA, "Calculada", 14, 16, 62, 9},
        {Ctl::Static, IDC_OI_DISTANCIA_CALCULADA, "", 78, 16, 68, 9, SS_RIGHT},
        {Ctl::Static, IDC_OI_ETIQUETA_DISTANCIA_MEDIDA, "Medida", 14, 28, 62, 9},
        {Ctl::Static, IDC_OI_DISTANCIA_MEDIDA, "", 78, 28, 68, 9, SS_RIGHT},
        {Ctl::Static, IDC_OI_ETIQUETA_DISTANCIA_DIFERENCIA, "Diferencia", 14, 40, 62, 9},
        {Ctl::Static, IDC_OI_DISTANCIA_DIFERENCIA, "", 78, 40, 68, 9, SS_RIGHT},
        {Ctl::GroupBox, IDC_OI_GRUPO_DESNIVEL, "Desnivel", 6, 58, 148, 50},
        {Ctl::Static, IDC_OI_ETIQUETA_DESNIVEL_CALCULADO, "Calculado", 14, 70, 62, 9},
        {Ctl::Static, IDC_OI_DESNIVEL_CALCULADO, "", 78, 70, 68, 9, SS_RIGHT},
        {Ctl::Static, IDC_OI_ETIQUETA_DESNIVEL_MEDIDO, "Medido", 14, 82, 62, 9},
        {Ctl::Static, IDC_OI_DESNIVEL_MEDIDO, "", 78, 82, 68, 9, SS_RIGHT},
        {Ctl::Static, IDC_OI_ETIQUETA_DESNIVEL_DIFERENCIA, "Diferencia", 14, 94, 62, 9},
        {Ctl::Static, IDC_OI_DESNIVEL_DIFERENCIA, "", 78, 94, 68, 9, SS_RIGHT},
        {Ctl::Static, IDC_OI_PREGUNTA, "¿Continuar?", 8, 116, 60, 9},
        {Ctl::PushButton, IDC_OI_SI, "SI", 70, 124, 40, 14, WS_TABSTOP},
        {Ctl::PushButton, IDC_OI_NO, "NO", 114, 124, 40, 14, WS_TABSTOP},
    }};
