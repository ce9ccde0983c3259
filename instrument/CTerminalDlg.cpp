/*
 * Provides a manual terminal for the instrument: it sends the typed text and, while reception is
 * on, adds one received entry to the list per timer tick.
 */
#include "instrument/CTerminalDlg.h"

#include <cstring>

#include "instrument/Equipo.h"

BEGIN_MESSAGE_MAP(CTerminalDlg, CDialog)
    ON_BN_CLICKED(IDC_TE_ENVIAR, OnEnviar)
    ON_BN_CLICKED(IDC_TE_RECIBIR, OnRecibir)
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

constexpr int LONGITUD_ENVIO = 256;
constexpr int LONGITUD_RECEPCION = 2048;

// Shared by every terminal of the run, as the list it counts is refilled.
int lineasRecibidas = 0;

} // namespace

CTerminalDlg::CTerminalDlg(CWnd* padre) : CDialog(IDD_TERMINAL, padre) {}

void CTerminalDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TE_LISTA, lista);
}

void CTerminalDlg::OnEnviar()
{
    char texto[LONGITUD_ENVIO + 1] = {};
    // The size passed includes the terminator, so up to 256 characters are sent.
    GetDlgItemText(IDC_TE_TEXTO, texto, LONGITUD_ENVIO + 1);
    EquipoEnviar(texto);
}

// The same button starts and stops reception, with recibiendo telling which.
void CTerminalDlg::OnRecibir()
{
    if (recibiendo) {
        Detener();
        return;
    }
    SetTimer(IdTemporizadorTerminal, PERIODO_TERMINAL_MS);
    recibiendo = 1;
}

void CTerminalDlg::Detener()
{
    if (recibiendo)
        KillTimer(IdTemporizadorTerminal);
    recibiendo = 0;
}

void CTerminalDlg::OnTimer(UINT_PTR id)
{
    if (id == IdTemporizadorTerminal)
        RecibirLinea();
}

void CTerminalDlg::RecibirLinea()
{
    UpdateData(TRUE);
    // Once the limit is reached the whole list is emptied before adding, which keeps it bounded.
    if (lineasRecibidas >= LINEAS_TERMINAL) {
        lineasRecibidas = 0;
        lista.ResetContent();
    }
    char texto[LONGITUD_RECEPCION + 1] = {};
    EquipoRecibir(texto);
    lista.AddString(texto);
    ++lineasRecibidas;
}

void CTerminalDlg::OnOK()
{
    // The timer is stopped before closing, so that no further tick asks for a reception.
    Detener();
    CDialog::OnOK();
}

void CTerminalDlg::OnCancel()
{
    Detener();
    CDialog::OnCancel();
}
