#pragma once
// "Girar Puntos": turns the marked points of the points file in plan about
// an origin by an angle (clockwise for a positive angle) and writes the file.
#include "calc/dialogs/CPuntosMarcadosDlg.h"

constexpr int IDD_GIRAR_PUNTOS = 430;
constexpr int IDC_GP_ETIQUETA_ANGULO = 1144;
constexpr int IDC_GP_ANGULO = 1443;

class CGirarPuntosDlg : public CPuntosMarcadosDlg {
public:
    explicit CGirarPuntosDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    CString m_angulo;
};
