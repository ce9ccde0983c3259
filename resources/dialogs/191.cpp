// "Pares de Puntos" (CGeoImgDLG): a point on the GPS side and the same
// point in local coordinates, each with its number and read-only X, Y, Z.
#include "exchange/CGeoImgDLG.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(191) = {
    IDD_GEO_IMG, 246, 186, "Pares de Puntos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_GEO_GRUPO_GPS, "GPS", 4, 16, 238, 70},
        {Ctl::Static, IDC_GEO_ETIQUETA_NUMERO_GPS, "Número", 10, 30, 50, 9},
        {Ctl::Edit, IDC_GEO_NUMERO_GPS, "", 64, 28, 120, 12, EDICION_TEXTO},
        {Ctl::PushButton, IDC_GEO_ELEGIR_GPS, "...", 190, 28, 28, 12, WS_TABSTOP},
        {Ctl::Static, IDC_GEO_ETIQUETA_X_GPS, "X", 10, 45, 50, 9},
        {Ctl::Edit, IDC_GEO_X_GPS, "", 64, 43, 154, 12, EDICION_LECTURA_NUMERO_LARGO},
        {Ctl::Static, IDC_GEO_ETIQUETA_Y_GPS, "Y", 10, 58, 50, 9},
        {Ctl::Edit, IDC_GEO_Y_GPS, "", 64, 56, 154, 12, EDICION_LECTURA_NUMERO_LARGO},
        {Ctl::Static, IDC_GEO_ETIQUETA_Z_GPS, "Z", 10, 71, 50, 9},
        {Ctl::Edit, IDC_GEO_Z_GPS, "", 64, 69, 154, 12, EDICION_LECTURA_NUMERO_LARGO},
        {Ctl::GroupBox, IDC_GEO_GRUPO_LOCAL, "Local", 4, 90, 238, 70},
        {Ctl::Static, IDC_GEO_ETIQUETA_NUMERO_LOCAL, "Número", 10, 104, 50, 9},
        {Ctl::Edit, IDC_GEO_NUMERO_LOCAL, "", 64, 102, 120, 12, EDICION_TEXTO},
        {Ctl::PushButton, IDC_GEO_ELEGIR_LOCAL, "...", 190, 102, 28, 12, WS_TABSTOP},
        {Ctl::Static, IDC_GEO_ETIQUETA_X_LOCAL, "X", 10, 119, 50, 9},
        {Ctl::Edit, IDC_GEO_X_LOCAL, "", 64, 117, 154, 12, EDICION_LECTURA_NUMERO_LARGO},
        {Ctl::Static, IDC_GEO_ETIQUETA_Y_LOCAL, "Y", 10, 132, 50, 9},
        {Ctl::Edit, IDC_GEO_Y_LOCAL, "", 64, 130, 154, 12, EDICION_LECTURA_NUMERO_LARGO},
        {Ctl::Static, IDC_GEO_ETIQUETA_Z_LOCAL, "Z", 10, 145, 50, 9},
        {Ctl::Edit, IDC_GEO_Z_LOCAL, "", 64, 143, 154, 12, EDICION_LECTURA_NUMERO_LARGO},
        {Ctl::CheckBox, IDC_GEO_PLANIMETRIA, "Planimetría", 10, 164, 80, 10, WS_TABSTOP},
        {Ctl::CheckBox, IDC_GEO_ALTIMETRIA, "Altimetría", 100, 164, 80, 10, WS_TABSTOP},
        {Ctl::PushButton, IDC_GEO_ELEGIR_OTRO, "...", 190, 164, 28, 12, WS_TABSTOP},
        {Ctl::PushButton, IDC_GEO_BUSCAR, "Buscar", 10, 168, 50, 12, WS_TABSTOP},
        {Ctl::PushButton, IDC_GEO_CANCELAR, "Cancelar", 66, 168, 50, 12, WS_TABSTOP},
    }};
