#pragma once
// The choices before taking an alignment graphically on the drawing window:
// the alignment file (the project's, or one named here) and whether to also
// write a vertical alignment and a longitudinal profile and make the files
// the project's current ones. Closes after one run of the graphic taking.
#include "app/dialogs/CDialogoBRENZO.h"

constexpr int IDD_SEL_FICH_TOMAR_EJE = 877;
constexpr int IDC_SFE_RASANTE = 2220;
constexpr int IDC_SFE_LONGITUDINAL = 2221;
constexpr int IDC_SFE_EJE_ACTUAL = 2222;
constexpr int IDC_SFE_ETIQUETA_FICHERO = 2223;
constexpr int IDC_SFE_FICHERO = 2224;
constexpr int IDC_SFE_ELEGIR = 1256;

class CSelFichTomarEjeDlg : public CDialogoBRENZO {
public:
    explicit CSelFichTomarEjeDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    char FicheroEje[256] = {};
    BOOL GrabarRasante = TRUE;
    BOOL GrabarLongitudinal = TRUE;
    BOOL EjeActual = TRUE;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnElegir();
    DECLARE_MESSAGE_MAP()

private:
    void MostrarNombre();
};
