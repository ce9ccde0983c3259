/*
 * Shows the text its caller stored in Texto, which must be filled before the dialog opens because
 * it is read during initialisation.
 */
#include "app/dialogs/CAvisoDlg.h"

BEGIN_MESSAGE_MAP(CAvisoDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_AV_ACEPTAR, OnAceptar)
END_MESSAGE_MAP()

CAvisoDlg::CAvisoDlg(CWnd* padre) : CDialogoZUVEX(IDD_AVISO, padre) {}

BOOL CAvisoDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    BringWindowToTop();
    if (Texto[0] == '\0')
        return FALSE;
    SetDlgItemText(IDC_AV_TEXTO, Texto);
    return TRUE;
}

// Calls CDialog directly, passing over the intermediate class.
void CAvisoDlg::OnAceptar() { CDialog::OnOK(); }
