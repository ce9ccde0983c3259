// "Coordenadas del Punto": one point's or base's name, coordinates and code
// list (CDibujarPuntoCoord).
#include "datamgmt/CDibujarPuntoCoord.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(262) = {
    IDD_DIBUJAR_PUNTO_COORD, 120, 96, "Coordenadas del Punto", "System", 10, WS_POPUP | WS_BORDER,
    {
        {Ctl::Static, IDC_DPC_ETIQUETA_NUMERO, "Número", 5, 18, 34, 10},
        {Ctl::Static, IDC_DPC_NUMERO, "", 40, 17, 76, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DPC_ETIQUETA_X, "Coord. X", 5, 33, 34, 10},
        {Ctl::Static, IDC_DPC_X, "", 40, 32, 76, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DPC_ETIQUETA_Y, "Coord. Y", 5, 48, 34, 10},
        {Ctl::Static, IDC_DPC_Y, "", 40, 47, 76, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DPC_ETIQUETA_Z, "Coord. Z", 5, 63, 34, 10},
        {Ctl::Static, IDC_DPC_Z, "", 40, 62, 76, 11, VALOR_CENTRADO},
        {Ctl::Static, IDC_DPC_ETIQUETA_CODIGO, "Codigo", 5, 78, 34, 10},
        {Ctl::Static, IDC_DPC_CODIGO, "", 40, 77, 76, 11, VALOR_CENTRADO},
    }};
