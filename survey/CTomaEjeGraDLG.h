#pragma once
// The graphic taking window: the drawing window over most of the dialog, a
// two-line text below it, accept and cancel in the title bar and one more
// title-bar button for its owner's pop-up menu. It knows nothing of profiles
// or alignments: its owner gives it a title, a point number and callbacks.
// The drawing window dialog underneath fills the drawing in its worker,
// forwards the mouse and hands the measure key on.
#include "cad/CCadDlg.h"

constexpr int IDD_TOMA_EJE_GRAFICA = 741;
constexpr int IDC_TG_DIBUJO = IDC_CAD_DIBUJO;
constexpr int IDC_TG_TEXTO = 1472;

class CTomaEjeGraDLG : public CCadDlg {
public:
    explicit CTomaEjeGraDLG(CWnd* padre = nullptr);

    // The pop-up behind the extra title-bar button, run with the dialog
    // itself as its context and `valor` as its value.
    void FijarCallbackMenu(FuncionBoton funcion, void* contexto, int valor);
    // The text below the drawing; from any thread.
    void FijarTexto(const char* texto);

    BOOL OnInitDialog() override;

    // The next point number, shown and changed through the pop-up; -1: not
    // set; 0: none left, the user types one.
    int PuntoNumero = -1;

private:
    FuncionBoton m_menu = nullptr;
    int m_valorMenu = 0;
};
