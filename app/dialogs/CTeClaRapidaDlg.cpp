#include "app/dialogs/CTeClaRapidaDlg.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/ReglasConfiguracion.h"

bool TeclaRapidaRechazada(UINT tecla)
{
    return tecla > 255 || !TeclaRapidaAdmitida(static_cast<int>(tecla));
}

int GuardarTeclaRapida(UINT tecla)
{
    Configuracion_t local{};
    if (!CargarConfiguracion(&local))
        return -1;
    const bool rechazada = TeclaRapidaRechazada(tecla);
    if (rechazada)
        MensajeError(2, 8, 20);
    else
        local.TeclaRapida = static_cast<int32_t>(tecla);
    if (!GuardarConfiguracion(local)) {
        MensajeError(2, 8, 21);
        return 0;
    }
    // The live record follows the file, so that no later whole write of it
    // brings the old key back.
    ConfiguracionActual.TeclaRapida = local.TeclaRapida;
    return rechazada ? 0 : 1;
}

CTeClaRapidaDlg::CTeClaRapidaDlg(CWnd* padre) : CDialogoZUVEX(IDD_TECLA_RAPIDA, padre) {}

BOOL CTeClaRapidaDlg::OnInitDialog()
{
    SetWindowText(LeeMensaje(2, 9, 78));
    SetDlgItemText(IDC_TR_TEXTO, LeeMensaje(2, 9, 79));
    CDialogoZUVEX::OnInitDialog();
    return TRUE;
}

// The first key pressed closes the dialog, whether it was taken or refused.
BOOL CTeClaRapidaDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message != WM_KEYDOWN)
        return CDialogoZUVEX::PreTranslateMessage(msg);
    if (GuardarTeclaRapida(static_cast<UINT>(msg->wParam)) < 0)
        return FALSE;
    CDialog::OnOK();
    return CDialogoZUVEX::PreTranslateMessage(msg);
}
