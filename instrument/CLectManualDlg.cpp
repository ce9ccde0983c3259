/*
 * Lets the user type a distance and two angles in place of an instrument reading.
 * MostrarLecturaManual runs the dialog and copies the three texts out only when it ended with OK;
 * OnOK lets it end so only after checking them. The texts are passed on unconverted.
 */
#include "instrument/CLectManualDlg.h"

#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"

BEGIN_MESSAGE_MAP(CLectManualDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_LM_CANCELAR, OnCancelar)
    ON_BN_CLICKED(IDC_LM_ACEPTAR, OnAceptar)
END_MESSAGE_MAP()

CLectManualDlg::CLectManualDlg(CWnd* padre) : CDialogoBRENZO(IDD_LECTURA_MANUAL, padre) {}

void CLectManualDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_LM_DISTANCIA, distancia);
    DDX_Text(dx, IDC_LM_HORIZONTAL, horizontal);
    DDX_Text(dx, IDC_LM_VERTICAL, vertical);
}

BOOL CLectManualDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(2, 10, 39));
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_LM_ETIQUETA_DISTANCIA, LeeMensaje(2, 9, 53));
    SetDlgItemText(IDC_LM_CANCELAR, LeeMensaje(2, 1, 35));
    UpdateData(FALSE);
    return TRUE;
}

void CLectManualDlg::OnOK()
{
    UpdateData(TRUE);
    // The table refers to the members themselves and sets the order of checking: distance,
    // horizontal, vertical. An empty distance is skipped, but an empty angle still goes to
    // LeerRealTecleado.
    const struct {
        int id;
        const CString& texto;
    } campos[] = {{IDC_LM_DISTANCIA, distancia}, {IDC_LM_HORIZONTAL, horizontal}, {IDC_LM_VERTICAL, vertical}};
    for (const auto& c : campos) {
        if (c.id == IDC_LM_DISTANCIA && c.texto.IsEmpty())
            continue;
        if (!LeerRealTecleado(this, c.id, c.texto))
            return;
    }
    CDialogoBRENZO::OnOK();
}

void CLectManualDlg::OnAceptar() { OnOK(); }

// Any result other than IDOK makes MostrarLecturaManual return 0 and leave the caller's texts
// untouched.
void CLectManualDlg::OnCancelar() { EndDialog(-2000); }

int MostrarLecturaManual(LecturaTecleada* textos)
{
    CLectManualDlg dialogo;
    if (dialogo.DoModal() != IDOK)
        return 0;
    textos->distancia = dialogo.distancia.Str();
    textos->horizontal = dialogo.horizontal.Str();
    textos->vertical = dialogo.vertical.Str();
    return 1;
}
