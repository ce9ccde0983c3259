#include "common/CJalonDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/LimitesAltura.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/ReduccionObservaciones.h"

CJalonDlg::CJalonDlg(CWnd* padre) : CDialogoZUVEX(IDD_JALON, padre) {}

void CJalonDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Control(dx, IDC_JA_ALTURA, altura);
}

BOOL CJalonDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    RellenarAlturasJalon(altura);
    SetWindowText(LeeMensaje(2, 1, 82));
    SetDlgItemText(IDC_JA_ETIQUETA, LeeMensaje(2, 2, 42));
    return TRUE;
}

void RellenarAlturasJalon(CComboBox& combo)
{
    combo.ResetContent();
    Vector<double> jalones(128);
    if (LeerFicheroJalones(jalones)) {
        for (int i = 0; i < jalones.NumElementos(); ++i)
            combo.AddString(FormatearTexto("%0.3lf", jalones[i]).c_str());
    }
    combo.SetWindowText(FormatearTexto("%0.3lf", AlturaPrisma).c_str());
}

namespace {

int TomarAlturaEnCaja(CWnd* dialogo, int id, const char* texto, int grupoVacio, int numeroVacio)
{
    if (texto[0] == '\0') {
        MensajeError(2, grupoVacio, numeroVacio);
        if (dialogo != nullptr)
            dialogo->GetDlgItem(id)->SetFocus();
        return 0;
    }
    double valor = 0.0;
    if (!LeerCamposTecleados(dialogo, {{.id = id, .texto = texto, .valor = &valor, .minimo = ALTURA_JALON_MINIMA,
                                        .maximo = ALTURA_JALON_MAXIMA}}))
        return 0;
    AlturaPrisma = valor;
    return 1;
}

} // namespace

int TomarAlturaJalon(const char* texto)
{
    return TomarAlturaEnCaja(nullptr, 0, texto, 8, 2);
}

int TomarAlturaJalon(CWnd* dialogo, int id, int grupoVacio, int numeroVacio)
{
    CString texto;
    dialogo->GetDlgItem(id)->GetWindowText(texto);
    return TomarAlturaEnCaja(dialogo, id, texto, grupoVacio, numeroVacio);
}

void CJalonDlg::OnOK()
{
    if (!TomarAlturaJalon(this, IDC_JA_ALTURA, 8, 2))
        return;
    CDialogoZUVEX::OnOK();
}
