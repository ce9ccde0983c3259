#pragma once
// "Cálculos": the design elevation and the grade of the project's vertical
// alignment at a chainage the user types.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"

constexpr int IDD_CALCULOS_RASANTE = 178;
constexpr int IDC_CR_ETIQUETA_PK = 1083;
constexpr int IDC_CR_PK = 1211;
constexpr int IDC_CR_ETIQUETA_COTA = 1146;
constexpr int IDC_CR_COTA = 1213;
constexpr int IDC_CR_ETIQUETA_PENDIENTE = 1147;
constexpr int IDC_CR_PENDIENTE = 1214;
constexpr int IDC_CR_CALCULAR = 1212;
constexpr int IDC_CR_RESULTADOS = 1563;

class CCalculosRasDlg : public CDialogoBRENZO {
public:
    explicit CCalculosRasDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnCalcular();
    DECLARE_MESSAGE_MAP()

private:
    CString m_pendiente, m_pk, m_cota;
    char m_rutaRasante[257] = {};
    double m_pkInicial = 0.0, m_pkFinal = 0.0;
};
