/*
 * Edits a name in place: Nombre fills the field on opening and is rewritten only after OK passes
 * validation.
 */
#include "instrument/CNombreBaseDlg.h"

#include "app/Validacion.h"
#include "data/LineasFichero.h"

BOOL CNombreBaseDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    SetWindowText(Titulo);
    SetDlgItemText(IDC_NB_NOMBRE, Nombre);
    return TRUE;
}

void CNombreBaseDlg::OnOK()
{
    CString texto;
    GetDlgItemText(IDC_NB_NOMBRE, texto);
    if (!ValidarCampoNumerico(texto, CAMPO_NOMBRE_FICHERO, 1, 0, 0.0, 32, 0, 0.0)) {
        GetDlgItem(IDC_NB_NOMBRE)->SetFocus();
        return;
    }
    // Bounded to 32 characters, one less than the array holds.
    CopiarTexto(Nombre, texto.Str(), sizeof Nombre - 1);
    EndDialog(IDOK);
}
