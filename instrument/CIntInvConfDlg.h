#pragma once
// "Configurar Cálculo": whether one base of the resection's calculation list
// takes part in the plan solution, the height solution, or both.
#include "app/dialogs/CDialogoBRENZO.h"

constexpr int IDD_INT_INV_CONF = 359;
constexpr int IDC_IIC_BASE = 1030;
constexpr int IDC_IIC_GRUPO = 1031;
constexpr int IDC_IIC_PLANIMETRIA = 1368;
constexpr int IDC_IIC_ALTIMETRIA = 1369;

class CIntInvConfDlg : public CDialogoBRENZO {
public:
    CIntInvConfDlg(const char* nombreBase, int planimetria, int altimetria, CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // The opener's marks; after OK, the check boxes' states.
    int marcaPlanimetria;
    int marcaAltimetria;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    char nombre[257] = {};
    int checkPlanimetria;
    int checkAltimetria;
};
