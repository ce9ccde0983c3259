// "Configuración Prisma": pole heights and prism constant (CConfigPrismaDlg).
// Full screen below the painted title bar.
#include "instrument/CConfigPrismaDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

OSTREL_DIALOG_TEMPLATE(263) = {
    IDD_CONFIG_PRISMA, 246, 186, "Configuración Prisma", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::GroupBox, IDC_CP_GRUPO_JALON, "Altura Jalón", 8, 20, 112, 160},
        {Ctl::Edit, IDC_CP_NUEVA_ALTURA, "", 16, 34, 54, 14, EDICION_NUMERO},
        {Ctl::PushButton, IDC_CP_INSERTAR, "Insertar", 74, 34, 40, 14, WS_TABSTOP},
        {Ctl::ListBox, IDC_CP_LISTA, "", 16, 54, 54, 120, WS_BORDER | WS_VSCROLL | WS_TABSTOP},
        {Ctl::PushButton, IDC_CP_BORRAR, "Borrar", 74, 54, 40, 14, WS_TABSTOP},
        {Ctl::GroupBox, -1, "Constante del Prisma", 126, 20, 112, 42},
        {Ctl::Static, IDC_CP_ETIQUETA_VALOR, "Valor", 134, 39, 26, 10},
        {Ctl::Edit, IDC_CP_CONSTANTE, "", 160, 36, 40, 14, EDICION_NUMERO},
        {Ctl::Static, IDC_CP_METROS, "metros", 203, 39, 31, 10},
        {Ctl::Static, IDC_CP_AVISO_TOPCON,
         "ATENCIÓN: Recuerde que debe establecer el valor cero en la configuración de la estación. (Tecla *)", 126,
         70, 112, 50},
    }};
