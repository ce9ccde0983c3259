// "Perfil Transversal": the data entry of the cross-section survey
// (CTomarTransversalesEntDatosDLG): alignment, chainages and widths, the
// reference file with its excesses and the receiving cross-section file.
// Full screen below the painted title bar.
#include "platform/DialogTemplate.h"
#include "resources/dialogs/EstilosControles.h"
#include "roadwork/CTomarTransversalesEntDatosDLG.h"

using ostrel::platform::Ctl;

// Lays out the entry form as two columns of labels and right-aligned number fields, with the file
// choices across the full width. The left fields run from 60 to 118 and the right ones from 180 to
// 238, the edge the buttons and the receiving file's list also end on, so a field that is moved or
// widened has to keep to these limits. The reference file's name stands in a bordered static text,
// which looks like a field but takes no typing: its "..." button is the control beside it that
// accepts input. The receiving file comes from a CBS_DROPDOWNLIST, so it too can be picked but not
// typed. The form is 192 units high and its last button ends at 173 + 15 = 188.
OSTREL_DIALOG_TEMPLATE(740) = {
    IDD_TOMAR_TRANSVERSALES_DATOS, 246, 192, "Perfil Transversal", "MS Sans Serif", 8, WS_POPUP,
    {
        {Ctl::Static, IDC_TTD_EJE, "Eje Actual", 8, 24, 200, 10},
        {Ctl::PushButton, IDC_TTD_ELEGIR_EJE, "...", 212, 22, 26, 13, WS_TABSTOP},
        {Ctl::Static, IDC_TTD_ETIQUETA_PK_INICIAL, "P.K. Inicial", 8, 41, 50, 10},
        {Ctl::Edit, IDC_TTD_PK_INICIAL, "", 60, 39, 58, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_TTD_ETIQUETA_PK_FINAL, "P.K. Final", 126, 41, 50, 10},
        {Ctl::Edit, IDC_TTD_PK_FINAL, "", 180, 39, 58, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_TTD_ETIQUETA_INTERVALO, "Intervalo de P.K.", 8, 58, 50, 10},
        {Ctl::Edit, IDC_TTD_INTERVALO, "", 60, 56, 58, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_TTD_ETIQUETA_TOLERANCIA, "Tolerancia", 126, 58, 50, 10},
        {Ctl::Edit, IDC_TTD_TOLERANCIA, "", 180, 56, 58, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_TTD_ETIQUETA_ANCHO_IZQ, "Ancho Izq.", 8, 75, 50, 10},
        {Ctl::Edit, IDC_TTD_ANCHO_IZQ, "", 60, 73, 58, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_TTD_ETIQUETA_ANCHO_DER, "Ancho Der.", 126, 75, 50, 10},
        {Ctl::Edit, IDC_TTD_ANCHO_DER, "", 180, 73, 58, 13, EDICION_NUMERO},
        {Ctl::CheckBox, IDC_TTD_PEDIR_CODIGO, "Pedir Código", 8, 91, 110, 11, WS_TABSTOP},
        {Ctl::Static, IDC_TTD_REFERENCIA, "Referencia", 8, 107, 110, 10},
        {Ctl::Static, IDC_TTD_ETIQUETA_FICHERO, "Fichero", 8, 121, 50, 10},
        {Ctl::Static, IDC_TTD_FICHERO_REFERENCIA, "", 60, 119, 148, 13, WS_BORDER},
        {Ctl::PushButton, IDC_TTD_ELEGIR_REFERENCIA, "...", 212, 119, 26, 13, WS_TABSTOP},
        {Ctl::Static, IDC_TTD_ETIQUETA_EXCESO_IZQ, "Exceso Izq.", 8, 138, 50, 10},
        {Ctl::Edit, IDC_TTD_EXCESO_IZQ, "", 60, 136, 58, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_TTD_ETIQUETA_EXCESO_DER, "Exceso Der.", 126, 138, 50, 10},
        {Ctl::Edit, IDC_TTD_EXCESO_DER, "", 180, 136, 58, 13, EDICION_NUMERO},
        {Ctl::Static, IDC_TTD_ETIQUETA_TRANSVERSAL, "Transversal", 8, 156, 50, 10},
        {Ctl::ComboBox, IDC_TTD_TRANSVERSAL, "", 60, 154, 178, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {Ctl::PushButton, IDC_TTD_CANCELAR, "Cancelar", 180, 173, 58, 15, WS_TABSTOP},
    }};
