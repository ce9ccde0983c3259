/*
 * Shows a point given beforehand through FijarPunto as three editable texts and stores it under a
 * typed number and code. OnInitDialog formats m_punto into the bound members and pushes them to
 * the edits. OnGrabar pulls the edits back and hands the texts, not m_punto, to
 * GrabarPuntoInterseccion, so a coordinate changed by hand is the one stored.
 */
#include "calc/dialogs/CRectaInterDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "calc/dialogs/PuntosCalculo.h"

BEGIN_MESSAGE_MAP(CRectaInterDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_RI_GRABAR, OnGrabar)
END_MESSAGE_MAP()

CRectaInterDlg::CRectaInterDlg(CWnd* padre) : CDialogoBRENZO(IDD_RECTA_INTER, padre) {}

void CRectaInterDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_RI_X, m_x);
    DDX_Text(dx, IDC_RI_Y, m_y);
    DDX_Text(dx, IDC_RI_Z, m_z);
    DDX_Text(dx, IDC_RI_NUMERO, m_numero);
    DDX_Text(dx, IDC_RI_CODIGO, m_codigo);
}

BOOL CRectaInterDlg::OnInitDialog()
{
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(1, 1, 28));
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_RI_GRUPO, LeeMensaje(0, 6, 71));
    SetDlgItemText(IDC_RI_ETIQUETA_NUMERO, LeeMensaje(0, 1, 85));
    SetDlgItemText(IDC_RI_ETIQUETA_CODIGO, LeeMensaje(0, 1, 63));
    SetDlgItemText(IDC_RI_GRABAR, LeeMensaje(0, 1, 49));
    SetDlgItemText(IDC_RI_ETIQUETA_X, LeeMensaje(0, 2, 7));
    SetDlgItemText(IDC_RI_ETIQUETA_Y, LeeMensaje(0, 2, 8));
    SetDlgItemText(IDC_RI_ETIQUETA_Z, LeeMensaje(0, 2, 9));
    m_numero.Empty();
    m_codigo.Empty();
    m_x = FormatearTexto("%0.3lf", m_punto.x).c_str();
    m_y = FormatearTexto("%0.3lf", m_punto.y).c_str();
    m_z = FormatearTexto("%0.3lf", m_punto.z).c_str();
    // The edits carry three decimals and are what gets stored, so 12.34567 is shown and saved as
    // 12.346.
    UpdateData(FALSE);
    return TRUE;
}

void CRectaInterDlg::OnGrabar()
{
    UpdateData(TRUE);
    GrabarPuntoInterseccion(this, m_numero, {IDC_RI_X, IDC_RI_Y, IDC_RI_Z}, {m_x, m_y, m_z}, m_codigo, 33);
}
