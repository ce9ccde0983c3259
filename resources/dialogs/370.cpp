// "Perfil Rápido": the first and last elevations over the profile's drawing
// pane (CPerfilRapidoDlg).
#include "datamgmt/legacy/CPerfilRapidoDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(370) = {
    IDD_PERFIL_RAPIDO, 160, 130, "Perfil Rápido", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Static, IDC_PR_COTA_INICIAL, "", 4, 3, 74, 10, SS_LEFT},
        {Ctl::Static, IDC_PR_COTA_FINAL, "", 82, 3, 74, 10, SS_RIGHT},
        {Ctl::Static, IDC_PR_AREA, "", 4, 15, 152, 111, WS_BORDER},
    }};
