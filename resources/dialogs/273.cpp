// "Opciones de Dibujo": the labels, coded lines and point symbol of a point
// view (CDibujarPuntosCapas).
#include "datamgmt/CDibujarPuntosCapas.h"
#include "platform/DialogTemplate.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(273) = {
    IDD_DIBUJAR_PUNTOS_CAPAS, 130, 118, "Opciones de Dibujo", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::GroupBox, IDC_DPK_VISIONAR, "Visionar", 5, 4, 120, 48},
        {Ctl::CheckBox, IDC_DPK_NUMERO, "Número", 12, 15, 50, 10, WS_TABSTOP},
        {Ctl::CheckBox, IDC_DPK_COTA, "Cota", 68, 15, 50, 10, WS_TABSTOP},
        {Ctl::CheckBox, IDC_DPK_CODIGOS, "Códigos", 12, 28, 50, 10, WS_TABSTOP},
        {Ctl::CheckBox, IDC_DPK_ROTURA, "Líneas de rotura", 12, 40, 100, 10, WS_TABSTOP},
        {Ctl::GroupBox, IDC_DPK_TIPO, "Tipo de Punto", 5, 55, 120, 30},
        {Ctl::RadioButton, IDC_DPK_RELLENO, "", 14, 68, 10, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::Picture, IDC_DPK_IMAGEN_RELLENO, "360", 26, 66, 14, 14},
        {Ctl::RadioButton, IDC_DPK_CRUZ, "", 68, 68, 10, 10},
        {Ctl::Picture, IDC_DPK_IMAGEN_CRUZ, "361", 80, 66, 14, 14},
        {Ctl::Static, IDC_DPK_ETIQUETA_TAMANO, "Tamaño", 12, 94, 40, 10},
        {Ctl::ComboBox, IDC_DPK_TAMANO, "", 56, 92, 40, 70, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
    }};
