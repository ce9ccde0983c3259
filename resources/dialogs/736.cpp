// "Conversión de ficheros": a foreign format, the source and the target file
// (CConvFichDlg). Full screen below the painted title bar.
#include "exchange/CConvFichDlg.h"
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"

using ostrel::platform::Ctl;

// Lays out one choice of format and two file rows, each an edit with a "..." button beside it. The
// format can only be picked from the list, while both file names can also be typed and scroll
// sideways when longer than the box. The buttons end at 212 + 22 = 234, flush with the format list
// at 12 + 222.
OSTREL_DIALOG_TEMPLATE(736) = {
    IDD_CONV_FICH, 246, 172, "Conversión de ficheros", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_CF_ETIQUETA_TIPO, "Tipo", 12, 22, 200, 9},
        {Ctl::ComboBox, IDC_CF_FORMATO, "", 12, 32, 222, 90, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {Ctl::Static, IDC_CF_ETIQUETA_ORIGEN, "Fichero Origen", 12, 52, 200, 9},
        {Ctl::Edit, IDC_CF_ORIGEN, "", 12, 62, 196, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_CF_ELEGIR_ORIGEN, "...", 212, 62, 22, 13, WS_TABSTOP},
        {Ctl::Static, IDC_CF_ETIQUETA_DESTINO, "Fichero Destino", 12, 82, 200, 9},
        {Ctl::Edit, IDC_CF_DESTINO, "", 12, 92, 196, 13, EDICION_TEXTO},
        {Ctl::PushButton, IDC_CF_ELEGIR_DESTINO, "...", 212, 92, 22, 13, WS_TABSTOP},
        {Ctl::PushButton, IDC_CF_CONVERTIR, "Importar", 85, 116, 76, 16, WS_TABSTOP},
    }};
