#pragma once
// The main window: six large picture buttons, each opening one pop-up menu of
// the program's features, and the back button. Leaving it stores the current
// project as the last one and asks for confirmation.
#include "app/dialogs/CDialogoBRENZO.h"

class CWinApp;

constexpr int IDD_MENU_INICIO = 543;

class CMenuInicioDlg : public CDialogoBRENZO {
public:
    explicit CMenuInicioDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    // OK, the back button and Escape all lead to the same question.
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};

// The picture buttons, in order: normal, pressed and highlighted pictures
// (78 x 107 pixels) and the pop-up each one opens.
struct BotonMenuInicio {
    int normal, pulsado, resaltado;
    FuncionBoton menu;
};
extern const BotonMenuInicio BotonesMenuInicio[6];

// Start-up's last step: the main window, titled `titulo`, as the
// application's main window until the user leaves it.
void MostrarMenuInicio(CWinApp* aplicacion, const char* titulo);
