/*
 * Lets the user switch the fine distance mode. The box starts from the configuration, and
 * accepting passes it to GuardarAltaPrecision, which updates memory, file and instrument in that
 * order.
 */
#include "instrument/CPrecisionDlg.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "instrument/Equipo.h"

CPrecisionDlg::CPrecisionDlg(CWnd* padre) : CDialogoZUVEX(IDD_PRECISION, padre) {}

void CPrecisionDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Check(dx, IDC_PR_ALTA_PRECISION, altaPrecision);
}

BOOL CPrecisionDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    // Any stored value other than 1 shows the box unticked.
    altaPrecision = ConfiguracionActual.modoAltaPrecision == 1 ? 1 : 0;
    SetWindowText(LeeMensaje(2, 10, 34));
    SetDlgItemText(IDC_PR_ALTA_PRECISION, LeeMensaje(2, 9, 217));
    UpdateData(FALSE);
    return TRUE;
}

void GuardarAltaPrecision(int altaPrecision)
{
    ConfiguracionActual.modoAltaPrecision = altaPrecision;
    // The mode stays in force for this session even when the file refuses it.
    if (!GuardarConfiguracion(ConfiguracionActual))
        MensajeError(2, 6, 30);
    // The instrument's flag runs the other way: fine mode 1 is sent as 0, and normal mode 0 as 1.
    EquipoEstadoEstacion(altaPrecision == 0 ? 1 : 0);
}

void CPrecisionDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    GuardarAltaPrecision(altaPrecision);
    CDialogoZUVEX::OnOK();
}
