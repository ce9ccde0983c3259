#include "stakeout/CCoordenadasDlg.h"

#include "app/Formato.h"
#include "app/Mensajes.h"

CCoordenadasDlg::CCoordenadasDlg(CWnd* padre) : CDialogoZUVEX(IDD_COORDENADAS, padre) {}

BOOL CCoordenadasDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    SetWindowText(LeeMensaje(2, 8, 28));
    SetDlgItemText(IDC_CO_GRUPO, LeeMensaje(2, 9, 220));
    SetDlgItemText(IDC_CO_ETIQUETA_X, LeeMensaje(2, 9, 182));
    SetDlgItemText(IDC_CO_ETIQUETA_Y, LeeMensaje(2, 9, 183));
    SetDlgItemText(IDC_CO_ETIQUETA_Z, LeeMensaje(2, 9, 189));
    SetDlgItemText(IDC_CO_X, FormatearTexto("%0.3lf", punto.x).c_str());
    SetDlgItemText(IDC_CO_Y, FormatearTexto("%0.3lf", punto.y).c_str());
    SetDlgItemText(IDC_CO_Z, FormatearTexto("%0.3lf", punto.z).c_str());
    return TRUE;
}
