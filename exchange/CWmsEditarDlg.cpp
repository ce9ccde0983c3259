/*
 * Edits one WMS server's name and address: opening copies the public buffers into the strings
 * bound to the controls, and OK copies them back and closes only when neither is empty.
 */
#include "exchange/CWmsEditarDlg.h"

#include "data/LineasFichero.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"

CWmsEditarDlg::CWmsEditarDlg(CWnd* padre) : CDialogoBRENZO(IDD_WMS_EDITAR, padre)
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CWmsEditarDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_WMS_NOMBRE, m_nombre);
    DDX_Text(dx, IDC_WMS_URL, m_direccion);
}

BOOL CWmsEditarDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 1, Nombre[0] == '\0' ? 25 : 20));
    CDialogoBRENZO::OnInitDialog();
    m_nombre = Nombre;
    m_direccion = Direccion;
    UpdateData(FALSE);
    EnfocarAlAbrir(IDC_WMS_NOMBRE);
    return TRUE;
}

void CWmsEditarDlg::OnOK()
{
    UpdateData(TRUE);
    CopiarTexto(Nombre, m_nombre.GetString(), sizeof Nombre - 1);
    CopiarTexto(Direccion, m_direccion.GetString(), sizeof Direccion - 1);
    // The buffers already hold the new text when a check refuses it, so the opener must use them
    // only after IDOK.
    if (Nombre[0] == '\0') {
        MensajeAviso(1, 1, 126);
        return;
    }
    if (Direccion[0] == '\0') {
        MensajeAviso(0, 10, 85);
        return;
    }
    EndDialog(IDOK);
}

void CWmsEditarDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}
