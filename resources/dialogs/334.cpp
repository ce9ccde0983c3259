// "Configuración Trabajo": the current set-up, the instrument and the
// stake-out tolerances, read only (CInfoTrabajoDlg).
#include "instrument/CInfoTrabajoDlg.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(334) = {
    IDD_INFO_TRABAJO, 150, 200, "Configuración Trabajo", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::GroupBox, -1, "Posicionamiento Actual", 4, 2, 142, 66},
        {Ctl::Static, -1, "Base", 10, 13, 56, 9},
        {Ctl::Static, IDC_IT_BASE, "", 70, 13, 72, 9},
        {Ctl::Static, -1, "Alt.Aparato", 10, 24, 56, 9},
        {Ctl::Static, IDC_IT_ALTURA_APARATO, "", 70, 24, 72, 9},
        {Ctl::Static, -1, "Alt.Jalón", 10, 35, 56, 9},
        {Ctl::Static, IDC_IT_ALTURA_JALON, "", 70, 35, 72, 9},
        {Ctl::Static, -1, "Correción H.", 10, 46, 56, 9},
        {Ctl::Static, IDC_IT_CORRECCION, "", 70, 46, 72, 9},
        {Ctl::Static, -1, "Escala", 10, 57, 56, 9},
        {Ctl::Static, IDC_IT_ESCALA, "", 70, 57, 72, 9},
        {Ctl::GroupBox, -1, "Estación", 4, 70, 142, 44},
        {Ctl::Static, -1, "Modelo", 10, 81, 56, 9},
        {Ctl::Static, IDC_IT_MODELO, "", 70, 81, 72, 9},
        {Ctl::Static, -1, "Comunic.", 10, 92, 56, 9},
        {Ctl::Static, IDC_IT_COMUNICACION, "", 70, 92, 72, 9},
        {Ctl::Static, -1, "Cte.Prisma", 10, 103, 56, 9},
        {Ctl::Static, IDC_IT_CTE_PRISMA, "", 70, 103, 72, 9},
        {Ctl::GroupBox, -1, "Lecturas", 4, 116, 142, 22},
        {Ctl::Static, -1, "Medición", 10, 126, 56, 9},
        {Ctl::Static, IDC_IT_MEDICION, "", 70, 126, 72, 9},
        {Ctl::GroupBox, -1, "Tolerancia Replanteo", 4, 140, 142, 34},
        {Ctl::Static, -1, "Longitudinal", 10, 151, 56, 9},
        {Ctl::Static, IDC_IT_TOL_LONGITUDINAL, "", 70, 151, 72, 9},
        {Ctl::Static, -1, "Transversal", 10, 162, 56, 9},
        {Ctl::Static, IDC_IT_TOL_TRANSVERSAL, "", 70, 162, 72, 9},
        {Ctl::DefPushButton, IDOK, "Aceptar", 50, 180, 50, 14, WS_TABSTOP},
    }};
