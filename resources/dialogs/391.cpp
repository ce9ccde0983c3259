// "Toma de Datos": the data-collection settings (CConfigTomarDatosDlg). Full
// screen below the painted title bar, in two columns of group boxes; the
// repetition check box is kept hidden (repetitions are always checked).
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "survey/CConfigTomarDatosDlg.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(391) = {
    IDD_CONFIG_TOMAR_DATOS, 246, 186, "Toma de Datos", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_CT_MARCO_LECTURAS, "Lecturas", 2, 18, 120, 46},
        {Ctl::Static, IDC_CT_ETIQUETA_MULTIPLES, "Múltiples:", 6, 30, 52, 10},
        {Ctl::Edit, IDC_CT_MULTIPLES, "", 60, 28, 24, 12, EDICION_TEXTO},
        {Ctl::Static, IDC_CT_UNIDAD_MULTIPLES, "lecturas", 86, 30, 34, 10},
        {Ctl::Static, IDC_CT_ETIQUETA_INTERVALO, "Intervalo lecturas:", 6, 46, 62, 10},
        {Ctl::Edit, IDC_CT_INTERVALO, "", 70, 44, 24, 12, EDICION_TEXTO},
        {Ctl::Static, IDC_CT_UNIDAD_INTERVALO, "s.", 96, 46, 12, 10},
        {Ctl::GroupBox, IDC_CT_MARCO_TECLA, "Tecla Captura", 124, 18, 120, 46},
        {Ctl::Static, IDC_CT_TECLA, "Tecla", 130, 30, 110, 10},
        {Ctl::PushButton, IDC_CT_CAPTURAR, "Capturar", 130, 44, 50, 13, WS_TABSTOP},
        {Ctl::GroupBox, IDC_CT_MARCO_CODIGOS, "Códigos", 2, 66, 120, 42},
        {Ctl::Static, IDC_CT_ETIQUETA_SUFIJO, "Sufijo", 6, 78, 30, 10},
        {Ctl::Edit, IDC_CT_SUFIJO, "", 38, 76, 30, 12, EDICION_TEXTO},
        {Ctl::CheckBox, IDC_CT_ADICIONAR, "Adicionar auto.", 6, 93, 110, 10, WS_TABSTOP},
        {Ctl::CheckBox, IDC_CT_REPETICIONES, "Comprobar Repeticiones", 70, 78, 4, 4, 0, OCULTO},
        {Ctl::GroupBox, IDC_CT_MARCO_ORDEN, "Listar códigos por", 124, 66, 120, 42},
        {Ctl::RadioButton, IDC_CT_ALFABETICO, "orden alfabético", 130, 78, 110, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_CT_RECIENTES, "más recientes primero", 130, 92, 110, 10},
        {Ctl::GroupBox, IDC_CT_MARCO_DISTANCIA, "Distancia", 2, 110, 80, 38},
        {Ctl::RadioButton, IDC_CT_REDUCIDA, "Reducida", 6, 121, 72, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_CT_GEOMETRICA, "Geométrica", 6, 134, 72, 10},
        {Ctl::GroupBox, IDC_CT_MARCO_VERTICAL, "Vertical", 84, 110, 78, 38},
        {Ctl::RadioButton, IDC_CT_DESNIVEL, "Desnivel", 88, 121, 70, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_CT_VERTICAL, "Ang.Vertical", 88, 134, 70, 10},
        {Ctl::GroupBox, IDC_CT_MARCO_COORDENADAS, "Coordenadas", 164, 110, 80, 38},
        {Ctl::RadioButton, IDC_CT_ABSOLUTAS, "Absolutas", 168, 121, 72, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_CT_RELATIVAS, "Relativas", 168, 134, 72, 10},
        {Ctl::CheckBox, IDC_CT_TECLADO, "Mostrar Teclado", 6, 154, 110, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::CheckBox, IDC_CT_COORD_ESTACION, "Calcular coordenada estación", 124, 154, 120, 10, WS_TABSTOP},
    }};
