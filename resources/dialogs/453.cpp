// "Orientación por Coordenadas": the forward reading of a target beside the
// reciprocal one from the target back to the station (CLeaEstOrientarDlg);
// its caption is replaced at opening.
#include "platform/DialogTemplate.h"
#include "survey/CLeaEstOrientarDlg.h"

using ostrel::platform::Ctl;

// Builds a table of three rows (y 42, 56, 70) by three right-aligned columns: forward reading,
// return reading and difference. Each value field has the same x and width as its column heading
// (50, 98 and 150), so moving a column means changing its heading and its three fields together.
// Ids ending in M fill the forward column and those ending in T the return one. The values are
// static texts, so the user cannot edit them here. The hidden captions keep their ids; their style
// has to be written as 0 because the hidden flag comes after it. OK is the default button, which
// Enter presses.
OSTREL_DIALOG_TEMPLATE(453) = {
    IDD_LEA_EST_ORIENTAR, 200, 128, "Orientación por Coordenadas", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_LEO_ETIQUETA_NOMBRES, "Estación y objetivo", 6, 6, 70, 10},
        {Ctl::Static, IDC_LEO_ESTACION, "", 80, 6, 54, 10},
        {Ctl::Static, IDC_LEO_OBJETIVO, "", 140, 6, 54, 10},
        {Ctl::GroupBox, IDC_LEO_MARCO, "", 4, 18, 192, 88},
        {Ctl::Static, IDC_LEO_ETIQUETA_IDA, "Lectura Ida", 50, 28, 46, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEO_ETIQUETA_VUELTA, "Lectura Vuelta", 98, 28, 50, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEO_ETIQUETA_DIF, "Dif.", 150, 28, 40, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEO_ETIQUETA_D, "D", 10, 42, 36, 10},
        {Ctl::Static, IDC_LEO_DM, "", 50, 42, 46, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEO_DT, "", 98, 42, 50, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEO_DIF_D, "", 150, 42, 40, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEO_ETIQUETA_H, "Hz", 10, 56, 36, 10},
        {Ctl::Static, IDC_LEO_HM, "", 50, 56, 46, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEO_HT, "", 98, 56, 50, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEO_DIF_H, "", 150, 56, 40, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEO_ETIQUETA_Z, "Z", 10, 70, 36, 10},
        {Ctl::Static, IDC_LEO_ZM, "", 50, 70, 46, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEO_ZT, "", 98, 70, 50, 10, SS_RIGHT},
        {Ctl::Static, IDC_LEO_DIF_Z, "", 150, 70, 40, 10, SS_RIGHT},
        // Captions of an older layout, kept out of sight.
        {Ctl::Static, IDC_LEO_ETIQUETA_D2, "", 0, 0, 1, 1, 0, true},
        {Ctl::Static, IDC_LEO_ETIQUETA_H2, "", 1, 0, 1, 1, 0, true},
        {Ctl::Static, IDC_LEO_ETIQUETA_H3, "", 2, 0, 1, 1, 0, true},
        {Ctl::Static, IDC_LEO_ETIQUETA_Z2, "", 3, 0, 1, 1, 0, true},
        {Ctl::Static, IDC_LEO_ETIQUETA_Z3, "", 4, 0, 1, 1, 0, true},
        {Ctl::PushButton, IDC_LEO_GUARDAR, "Guardar lectura...", 6, 110, 90, 14, WS_TABSTOP},
        {Ctl::DefPushButton, IDOK, "OK", 146, 110, 50, 14, WS_TABSTOP},
    }};
