#pragma once
// "Intersección entre Rectas": one point computed elsewhere (the
// intersection of two lines) shown with its coordinates and stored under
// the number and code typed, as often as the user likes.
#include "app/dialogs/CDialogoBRENZO.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"

constexpr int IDD_RECTA_INTER = 414;
constexpr int IDC_RI_X = 1374;
constexpr int IDC_RI_Y = 1375;
constexpr int IDC_RI_Z = 1376;
constexpr int IDC_RI_NUMERO = 1355;
constexpr int IDC_RI_CODIGO = 1120;
constexpr int IDC_RI_GRABAR = 1196;
constexpr int IDC_RI_GRUPO = 1303;
constexpr int IDC_RI_ETIQUETA_NUMERO = 1332;
constexpr int IDC_RI_ETIQUETA_CODIGO = 1333;
constexpr int IDC_RI_ETIQUETA_X = 1336;
constexpr int IDC_RI_ETIQUETA_Y = 1335;
constexpr int IDC_RI_ETIQUETA_Z = 1334;

class CRectaInterDlg : public CDialogoBRENZO {
public:
    explicit CRectaInterDlg(CWnd* padre = nullptr);

    void FijarPunto(const Punto3D& punto) { m_punto = punto; }
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnGrabar();
    DECLARE_MESSAGE_MAP()

private:
    Punto3D m_punto;
    CString m_x, m_y, m_z, m_numero, m_codigo;
};
