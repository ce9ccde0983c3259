#pragma once
// "Base": asks for a base name of 1 to 32 characters fit for a file name.
#include "app/dialogs/CDialogoZUVEX.h"
#include "platform/CString.h"

constexpr int IDD_NOMBRE_BASE = 344;
constexpr int IDC_NB_NOMBRE = 1355;

class CNombreBaseDlg : public CDialogoZUVEX {
public:
    explicit CNombreBaseDlg(CWnd* padre = nullptr) : CDialogoZUVEX(IDD_NOMBRE_BASE, padre) {}

    BOOL OnInitDialog() override;
    void OnOK() override;

    char Nombre[33] = {};  // in and out
    CString Titulo = "Base";
};
