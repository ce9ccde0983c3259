#pragma once
// "Coordenadas de la Base": X, Y, Z of a named base typed in and inserted
// into the project's bases file. 1 when the base was inserted, 2 otherwise.
#include "app/dialogs/CDialogoZUVEX.h"
#include "platform/CString.h"

constexpr int IDD_ORIENTAR_COORD_BASE = 248;
constexpr int IDC_OCB_X = 1374;
constexpr int IDC_OCB_Y = 1375;
constexpr int IDC_OCB_Z = 1376;
constexpr int IDC_OCB_NOMBRE = 1355;

class COrientarCoordBaseDlg : public CDialogoZUVEX {
public:
    explicit COrientarCoordBaseDlg(CWnd* padre = nullptr) : CDialogoZUVEX(IDD_ORIENTAR_COORD_BASE, padre) {}

    BOOL OnInitDialog() override;
    void OnOK() override;

    char Nombre[33] = {};  // set by the caller

protected:
    void DoDataExchange(CDataExchange* dx) override;

    CString textoX = "0.000";
    CString textoY = "0.000";
    CString textoZ = "0.000";
};
