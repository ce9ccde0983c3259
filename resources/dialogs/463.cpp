// "Propiedades": the label scale limit and the text size of a drawing window
// (CBrenzcadPropiedadesDlg). The point and break-line settings of the
// template are kept hidden: the program neither shows nor reads them.
#include "cad/CBrenzcadPropiedadesDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

// Shows only the text settings, in a box that ends at 14 + 50 = 64; the controls after it carry
// the trailing true that hides them. They still have their places and ids, but the places were not
// kept apart: the rotation check box at y 70 lies inside the hidden points box, which covers y 66
// to 116, so showing both would draw one over the other. The flag follows the style, so a control
// with no style of its own needs an explicit 0 before it. Among the hidden radio buttons, WS_GROUP
// on the first one makes the four a single choice.
OSTREL_DIALOG_TEMPLATE(463) = {
    IDD_PROPIEDADES_CAD, 178, 120, "Propiedades", "System", 10, WS_POPUP | WS_BORDER,
    {
        {Ctl::GroupBox, IDC_PROP_MARCO_TEXTOS, "Textos", 5, 14, 168, 50},
        {Ctl::Static, IDC_PROP_ETIQUETA_ESCALA, "Mostrar si Escala Inferior a", 11, 28, 100, 10},
        {Ctl::Edit, IDC_PROP_ESCALA, "", 115, 26, 50, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_PROP_ETIQUETA_TAMANO, "Tamaño de los símbolos", 11, 46, 100, 10},
        {Ctl::Edit, IDC_PROP_TAMANO, "", 115, 44, 50, 13, EDICION_NUMERO},
        {Ctl::CheckBox, IDC_PROP_ROTACION, "Rotación Automática", 11, 70, 100, 10, WS_TABSTOP, true},
        {Ctl::GroupBox, -1, "Puntos", 5, 66, 84, 50, 0, true},
        {Ctl::GroupBox, -1, "Tipo", 9, 76, 40, 38, 0, true},
        {Ctl::RadioButton, IDC_PROP_PUNTO, "Punto", 12, 84, 34, 8, WS_GROUP | WS_TABSTOP, true},
        {Ctl::RadioButton, IDC_PROP_CUADRO, "Cuadro", 12, 92, 34, 8, 0, true},
        {Ctl::RadioButton, IDC_PROP_CRUZ, "Cruz", 12, 100, 34, 8, 0, true},
        {Ctl::RadioButton, IDC_PROP_ASPA, "Aspa", 12, 108, 34, 8, 0, true},
        {Ctl::Static, -1, "Tamaño", 52, 80, 30, 8, 0, true},
        {Ctl::Edit, IDC_PROP_TAMANO_PUNTOS, "", 52, 88, 30, 12, EDICION_NUMERO, true},
        {Ctl::Static, -1, "Grosor", 52, 100, 30, 8, 0, true},
        {Ctl::Edit, IDC_PROP_GROSOR_PUNTOS, "", 52, 108, 30, 12, EDICION_NUMERO, true},
        {Ctl::GroupBox, -1, "Líneas de Rotura", 93, 66, 80, 50, 0, true},
        {Ctl::Static, -1, "Tamaño", 97, 78, 30, 8, 0, true},
        {Ctl::Edit, IDC_PROP_TAMANO_LINEAS, "", 130, 76, 30, 12, EDICION_NUMERO, true},
        {Ctl::Static, -1, "Grosor", 97, 94, 30, 8, 0, true},
        {Ctl::Edit, IDC_PROP_GROSOR_LINEAS, "", 130, 92, 30, 12, EDICION_NUMERO, true},
    }};
