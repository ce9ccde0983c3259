// "Crear Base a partir de Pk y Desplazamiento": a new base at a chainage and
// offset of the alignment (CCrearBasePkDistDlg).
#include "datamgmt/CCrearBasePkDistDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(223) = {
    IDD_CREAR_BASE_PK, 178, 124, "Crear Base a partir de Pk y Desplazamiento", "System", 10, WS_POPUP,
    {
        {Ctl::Static, IDC_CBP_ETIQUETA_PK, "Pk", 6, 17, 16, 10},
        {Ctl::Edit, IDC_CBP_PK, "", 22, 15, 44, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_CBP_ETIQUETA_DESPLAZAMIENTO, "Desplazamiento", 70, 17, 58, 10},
        {Ctl::Edit, IDC_CBP_DESPLAZAMIENTO, "", 128, 15, 44, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_CB_ETIQUETA_X, "X", 6, 35, 10, 10},
        {Ctl::Edit, IDC_CB_X, "", 18, 33, 70, 13, EDICION_LECTURA_NUMERO},
        {Ctl::Static, IDC_CB_ETIQUETA_Y, "Y", 6, 50, 10, 10},
        {Ctl::Edit, IDC_CB_Y, "", 18, 48, 70, 13, EDICION_LECTURA_NUMERO},
        {Ctl::Static, IDC_CB_ETIQUETA_Z, "Z", 6, 65, 10, 10},
        {Ctl::Edit, IDC_CB_Z, "", 18, 63, 70, 13, EDICION_LECTURA_NUMERO},
        {Ctl::Static, IDC_CB_ETIQUETA_NOMBRE, "Base", 94, 35, 30, 10},
        {Ctl::Edit, IDC_CB_NOMBRE, "", 124, 33, 48, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_CB_ETIQUETA_ESCALA, "Factor escala", 94, 50, 30, 18},
        {Ctl::Edit, IDC_CB_ESCALA, "", 124, 50, 48, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_CB_ETIQUETA_CODIGO, "Código", 6, 84, 30, 10},
        {Ctl::Edit, IDC_CB_CODIGO, "", 36, 82, 136, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_CBP_CALCULAR, "Calcular", 30, 104, 50, 14, WS_TABSTOP},
        {Ctl::BitmapButton, IDC_CB_GUARDAR, "Guardar", 110, 102, 22, 18, WS_TABSTOP | WS_DISABLED},
    }};
