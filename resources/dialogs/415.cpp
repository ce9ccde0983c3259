// "Polares a Rectangulares": the known point, distance and azimuth, and the
// new point with "Calcular" and "Grabar" (CPuntosPolRecDlg). Full screen
// below the painted title bar.
#include "calc/dialogs/CPuntosPolRecDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(415) = {
    IDD_POLARES_RECTANGULARES, 246, 186, "Polares a Rectangulares", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_PR_GRUPO_DATOS, "Datos de Entrada", 8, 16, 230, 66},
        {Ctl::Static, IDC_PR_ETIQUETA_CONOCIDO, "Punto Conocido", 16, 30, 70, 9},
        {Ctl::Static, IDC_PR_CONOCIDO, "*", 90, 30, 100, 9},
        {Ctl::PushButton, IDC_PR_ELEGIR, "...", 196, 28, 28, 12, WS_TABSTOP},
        {Ctl::Static, IDC_PR_ETIQUETA_DISTANCIA, "Distancia", 16, 48, 70, 9},
        {Ctl::Edit, IDC_PR_DISTANCIA, "", 90, 46, 70, 12, EDICION_TEXTO | ES_RIGHT},
        {Ctl::Static, IDC_PR_ETIQUETA_AZIMUT, "Azimut", 16, 65, 70, 9},
        {Ctl::Edit, IDC_PR_AZIMUT, "", 90, 63, 70, 12, EDICION_TEXTO | ES_RIGHT},
        {Ctl::GroupBox, IDC_PR_GRUPO_PUNTO, "Punto", 8, 86, 230, 94},
        {Ctl::Static, IDC_PR_ETIQUETA_NUMERO, "Número", 16, 100, 70, 9},
        {Ctl::Edit, IDC_PR_NUMERO, "", 90, 98, 70, 12, EDICION_TEXTO},
        {Ctl::Static, IDC_PR_ETIQUETA_X, "Coord. X", 16, 117, 70, 9},
        {Ctl::Static, IDC_PR_X, "Static", 90, 117, 70, 9, SS_RIGHT},
        {Ctl::Static, IDC_PR_ETIQUETA_Y, "Coord. Y", 16, 131, 70, 9},
        {Ctl::Static, IDC_PR_Y, "Static", 90, 131, 70, 9, SS_RIGHT},
        {Ctl::Static, IDC_PR_ETIQUETA_Z, "Coord. Z", 16, 145, 70, 9},
        {Ctl::Static, IDC_PR_Z, "Static", 90, 145, 70, 9, SS_RIGHT},
        {Ctl::Static, IDC_PR_ETIQUETA_CODIGO, "Código", 16, 162, 70, 9},
        {Ctl::Edit, IDC_PR_CODIGO, "", 90, 160, 70, 12, EDICION_TEXTO},
        {Ctl::PushButton, IDC_PR_CALCULAR, "Calcular", 170, 98, 60, 16, WS_TABSTOP},
        {Ctl::PushButton, IDC_PR_GRABAR, "Grabar", 170, 150, 60, 16, WS_TABSTOP},
    }};
