#pragma once
// "Crear Base a partir de Pk y Desplazamiento": a new base at a chainage and
// offset of the project's alignment, at the vertical alignment's elevation.
#include "datamgmt/CCrearBaseDlg.h"
#include "datamgmt/CrearBase.h"

constexpr int IDD_CREAR_BASE_PK = 223;
constexpr int IDC_CBP_DESPLAZAMIENTO = 1028;
constexpr int IDC_CBP_PK = 1083;
constexpr int IDC_CBP_CALCULAR = 1269;

class CCrearBasePkDistDlg : public CCrearBaseComun {
public:
    explicit CCrearBasePkDistDlg(CWnd* padre = nullptr);

    char rutaEje[256] = {};
    char rutaRasante[256] = {};

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnGuardar();
    afx_msg void OnCalcular();
    DECLARE_MESSAGE_MAP()

private:
    TablaEjeBase m_eje;
    CString m_pk, m_desplazamiento;
};
