#pragma once
// "Precisión Lectura": the stake-out's switch of the fine (high-precision)
// distance mode, stored in the configuration and sent to the instrument.
#include "app/dialogs/CDialogoZUVEX.h"

constexpr int IDD_PRECISION = 552;
constexpr int IDC_PR_ALTA_PRECISION = 1616;

class CPrecisionDlg : public CDialogoZUVEX {
public:
    explicit CPrecisionDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    int altaPrecision = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};

// Stores the fine mode (1) or the normal one (0) in ConfiguracionActual and
// its file, and tells the instrument (its state 1 is the normal mode).
void GuardarAltaPrecision(int altaPrecision);
