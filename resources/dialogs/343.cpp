// "Intersección Inversa": the resection (CInterInvDlg), full screen below the
// painted title bar: the observed bases beside the calculation list with its
// residuals, the moves between them, and the station computed.
#include "instrument/CInterInvDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(343) = {
    IDD_INTER_INVERSA, 246, 186, "Intersección Inversa", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_II_ESTACION, "", 4, 20, 238, 12},
        {Ctl::Static, IDC_II_ETIQUETA_VISADAS, "Visadas", 4, 34, 60, 8},
        {Ctl::ListView, IDC_II_VISADAS, "", 4, 43, 60, 58, LISTA_INFORME},
        {Ctl::PushButton, IDC_II_PASAR_TODAS, ">>", 68, 45, 22, 12, WS_TABSTOP},
        {Ctl::PushButton, IDC_II_PASAR, ">", 68, 59, 22, 12, WS_TABSTOP},
        {Ctl::PushButton, IDC_II_QUITAR, "<", 68, 73, 22, 12, WS_TABSTOP},
        {Ctl::PushButton, IDC_II_QUITAR_TODAS, "<<", 68, 87, 22, 12, WS_TABSTOP},
        {Ctl::Static, IDC_II_ETIQUETA_CALCULO, "Cálculo", 94, 34, 148, 8},
        {Ctl::ListView, IDC_II_CALCULO, "", 94, 43, 148, 58, LISTA_INFORME},
        {Ctl::PushButton, IDC_II_LECTURA, "Lectura", 4, 105, 56, 14, WS_TABSTOP},
        {Ctl::PushButton, IDC_II_CANCELAR, "Cancelar", 62, 105, 50, 14, WS_TABSTOP},
        {Ctl::ComboBox, IDC_II_METODO, "", 116, 105, 84, 60, COMBO_LISTA},
        {Ctl::ComboBox, IDC_II_DIMENSION, "", 204, 105, 38, 40, COMBO_LISTA},
        {Ctl::Static, -1, "X:", 4, 126, 14, 9},
        {Ctl::Edit, IDC_II_X, "", 20, 124, 84, 12, EDICION_LECTURA},
        {Ctl::Static, -1, "Y:", 4, 139, 14, 9},
        {Ctl::Edit, IDC_II_Y, "", 20, 137, 84, 12, EDICION_LECTURA},
        {Ctl::Static, -1, "Z:", 4, 152, 14, 9},
        {Ctl::Edit, IDC_II_Z, "", 20, 150, 84, 12, EDICION_LECTURA},
        {Ctl::Static, IDC_II_ETIQUETA_ESCALA, "Escala:", 4, 165, 36, 9},
        {Ctl::Edit, IDC_II_ESCALA, "", 42, 163, 62, 12, EDICION_LECTURA},
        {Ctl::Static, IDC_II_ETIQUETA_CORRECCION, "Corr:", 112, 126, 40, 9},
        {Ctl::Edit, IDC_II_CORRECCION, "", 154, 124, 88, 12, EDICION_LECTURA},
        {Ctl::Static, IDC_II_ETIQUETA_ECM_X, "Ecm X:", 112, 139, 40, 9},
        {Ctl::Edit, IDC_II_ECM_X, "", 154, 137, 88, 12, EDICION_LECTURA},
        {Ctl::Static, IDC_II_ETIQUETA_ECM_Y, "Ecm Y:", 112, 152, 40, 9},
        {Ctl::Edit, IDC_II_ECM_Y, "", 154, 150, 88, 12, EDICION_LECTURA},
        {Ctl::Static, IDC_II_ETIQUETA_ECM_Z, "Ecm Z:", 112, 165, 40, 9},
        {Ctl::Edit, IDC_II_ECM_Z, "", 154, 163, 88, 12, EDICION_LECTURA},
    }};
