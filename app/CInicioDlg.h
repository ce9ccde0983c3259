#pragma once
// The splash: the program's picture and its version for three seconds while
// the program starts. Enter and Escape close it sooner.
#include "platform/Afx.h"

constexpr int IDD_INICIO = 383;
constexpr int IDC_INICIO_VERSION = 1232;
constexpr int IDC_INICIO_NOMBRE = 1355;
constexpr int IDC_INICIO_LOGOTIPO = 1033;   // hidden picture 242
constexpr int IDC_INICIO_IMAGEN = 1034;     // hidden picture 253, painted by the dialog
constexpr UINT BmpInicio = 253;
constexpr UINT IdTemporizadorInicio = 1000;
constexpr UINT MsInicio = 3000;
constexpr const char* VERSION_PROGRAMA = "3.0.0";

class CInicioDlg : public CDialog {
public:
    explicit CInicioDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnPaint();

    CFont fuente;
    CString textoVersion;

    DECLARE_MESSAGE_MAP()
};
