#pragma once
// A notice: one text and an accept button.
#include "app/dialogs/CDialogoZUVEX.h"

constexpr int IDD_AVISO = 373;
constexpr int IDC_AV_TEXTO = 1804;
constexpr int IDC_AV_ACEPTAR = 1805;

class CAvisoDlg : public CDialogoZUVEX {
public:
    explicit CAvisoDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    // Set by the caller; empty keeps the template's text.
    char Texto[256] = {};

protected:
    void OnAceptar();
    DECLARE_MESSAGE_MAP()
};
