// "Crear Base a partir de Puntos": a new base at a point of the points file
// (CCrearBaseDlg).
#include "datamgmt/CCrearBaseDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(134) = {
    IDD_CREAR_BASE, 178, 124, "Crear Base a partir de Puntos", "System", 10, WS_POPUP,
    {
        {Ctl::Static, IDC_CB_ETIQUETA_PUNTO, "Punto", 6, 17, 34, 10},
        {Ctl::Edit, IDC_CB_PUNTO, "", 42, 15, 60, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_CB_BUSCAR, "Buscar", 106, 15, 40, 13, WS_TABSTOP},
        {Ctl::PushButton, IDC_CB_LISTADO, "...", 150, 15, 22, 13, WS_TABSTOP},
        {Ctl::Static, IDC_CB_ETIQUETA_X, "X", 6, 35, 10, 10},
        {Ctl::Edit, IDC_CB_X, "", 18, 33, 70, 13, EDICION_LECTURA_NUMERO},
        {Ctl::Static, IDC_CB_ETIQUETA_Y, "Y", 6, 50, 10, 10},
        {Ctl::Edit, IDC_CB_Y, "", 18, 48, 70, 13, EDICION_LECTURA_NUMERO},
        {Ctl::Static, IDC_CB_ETIQUETA_Z, "Z", 6, 65, 10, 10},
        {Ctl::Edit, IDC_CB_Z, "", 18, 63, 70, 13, EDICION_LECTURA_NUMERO},
        {Ctl::Static, IDC_CB_ETIQUETA_NOMBRE, "Base", 94, 35, 30, 10},
        {Ctl::Edit, IDC_CB_NOMBRE, "", 124, 33, 48, 13, EDICION_TEXTO},
        {Ctl::Static, IDC_CB_ETIQUETA_ESCALA, "Factor escala", 94, 50, 30, 18},
        {Ctl::Edit, IDC_CB_ESCALA, "", 124, 50, 48, 13, EDICION_TEXTO | ES_RIGHT},
        {Ctl::Static, IDC_CB_ETIQUETA_CODIGO, "Código", 6, 84, 30, 10},
        {Ctl::Edit, IDC_CB_CODIGO, "", 36, 82, 136, 13, EDICION_TEXTO},
        {Ctl::BitmapButton, IDC_CB_GUARDAR, "Guardar", 78, 102, 22, 18, WS_TABSTOP | WS_DISABLED},
    }};
