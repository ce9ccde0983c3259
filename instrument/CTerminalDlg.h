#pragma once
// "Terminal": sends a typed command to the instrument through the driver and
// lists what the driver receives, polled every 400 ms while receiving.
#include "platform/Controls.h"
#include "platform/Dialog.h"

constexpr int IDD_TERMINAL = 166;
constexpr int IDC_TE_LISTA = 1431;
constexpr int IDC_TE_TEXTO = 1055;
constexpr int IDC_TE_ESTADO = 1710;
constexpr int IDC_TE_ENVIAR = 1702;
constexpr int IDC_TE_RECIBIR = 1703;
constexpr UINT_PTR IdTemporizadorTerminal = 1002;
constexpr UINT PERIODO_TERMINAL_MS = 400;
// Lines the list holds before the next one empties it.
constexpr int LINEAS_TERMINAL = 10;

class CTerminalDlg : public CDialog {
public:
    explicit CTerminalDlg(CWnd* padre = nullptr);

    void OnOK() override;
    void OnCancel() override;
    // One poll of the driver: its answer as a new line of the list.
    void RecibirLinea();
    bool Recibiendo() const { return recibiendo != 0; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnEnviar();
    void OnRecibir();
    afx_msg void OnTimer(UINT_PTR id);
    DECLARE_MESSAGE_MAP()

private:
    void Detener();

    CListBox lista;
    int recibiendo = 0;
};
