#include "common/CJalonDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Validacion.h"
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

int TomarAlturaJalon(const char* texto)
{
    if (texto[0] == '\0') {
        MensajeError(2, 8, 2);
        return 0;
    }
    double valor = 0.0;
    if (!EsReal(texto, &valor)) {
        MensajeAviso(2, 9, 20);
        return 0;
    }
    AlturaPrisma = valor;
    return 1;
}

void CJalonDlg::OnOK()
{
    char texto[257] = {};
    altura.GetWindowText(texto, sizeof texto);
    if (!TomarAlturaJalon(texto))
        return;
    CDialogoZUVEX::OnOK();
}
