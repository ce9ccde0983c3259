/*
 * Asks for the text to search for and keeps it for the caller to read after DoModal.
 */
#include "plugins/tabvix/CBuscarDlg.h"

#include "plugins/tabvix/Plantillas.h"

namespace tabvix {

CBuscarDlg::CBuscarDlg(const std::string& c, CWnd* padre) : CDialog(IDD_BUSCAR, padre), columna(c) {}

BOOL CBuscarDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ETIQUETA_BUSCAR, ("Buscar por " + columna).c_str());
    GetDlgItem(IDC_TEXTO_BUSCAR)->SetFocus();
    // FALSE keeps the focus just set on the text box.
    return FALSE;
}

void CBuscarDlg::OnOK()
{
    // Copied before the base closes the dialog, since the caller reads it once the window is gone.
    CString escrito;
    GetDlgItem(IDC_TEXTO_BUSCAR)->GetWindowText(escrito);
    texto = escrito.GetString();
    CDialog::OnOK();
}

} // namespace tabvix
