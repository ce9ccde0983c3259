#pragma once
// "Base Estación": the resection started from a station name and an
// instrument height typed here (or the station picked from the bases file);
// then the projection and the resection run with them. Ends with 1 when the
// resection set the station up, 2 when it was cancelled.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"

constexpr int IDD_INT_INV_ENTRADA = 429;
constexpr int IDC_IIE_ALTURA = 1449;
constexpr int IDC_IIE_NOMBRE = 1450;
constexpr int IDC_IIE_ETIQUETA_ALTURA = 1131;
constexpr int IDC_IIE_ETIQUETA_NOMBRE = 1221;
constexpr int IDC_IIE_ELEGIR = 1423;

class CIntInvesaEntradaDlg : public CDialogoBRENZO {
public:
    explicit CIntInvesaEntradaDlg(CWnd* padre = nullptr) : CDialogoBRENZO(IDD_INT_INV_ENTRADA, padre) {}

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnElegirBase();

    CString textoAltura;
    CString textoNombre;

    DECLARE_MESSAGE_MAP()
};
