#pragma once
// "Toma de Perfiles": the set-up of a profile survey along the project's
// alignment: the cross-section file that takes the points (named when the
// dialog opens), the start chainage and the interval. Its OK runs the
// measuring dialog and stays open for another run; "Continuar" closes it.
#include "app/dialogs/CDialogoZUVEX.h"
#include "platform/CString.h"

constexpr int IDD_TOMAR_PER1 = 179;
constexpr int IDC_TP1_PK = 1042;
constexpr int IDC_TP1_INTERVALO = 1043;
constexpr int IDC_TP1_CONTINUAR = 1041;

class CTomarPer1Dlg : public CDialogoZUVEX {
public:
    explicit CTomarPer1Dlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // 1 when the interval (0 or more) and the start chainage (within the
    // alignment) are valid; else the failing field has the focus.
    int ValidarDatos(double* pk, double* intervalo);

    char FicheroEje[256] = {};
    char FicheroSalida[256] = {};
    double PkPrimero = 0.0;
    double PkUltimo = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnContinuar() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

private:
    CString textoPk, textoIntervalo;
};
