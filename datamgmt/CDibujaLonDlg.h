#pragma once
// "Dibujo del Longitudinal": a longitudinal profile drawn elevation against
// chainage, the elevations times a vertical exaggeration chosen in a combo,
// with two axis lines and, on request (check box "Rasante"), the project's
// vertical alignment over it. A click shows the chainage and elevation there
// and, with the vertical alignment shown, the design elevation and the
// difference to it. The opener reads the profile (LeerLongitudinal) and runs
// the dialog only when it holds records.
#include "app/dialogs/CDialogoBRENZO.h"
#include "common/VistaDibujo.h"
#include "data/FicheroPerfil.h"
#include "platform/Controls.h"

constexpr int IDD_DIBUJAR_LONGITUDINAL = 256;
constexpr int IDC_DL_PANEL = 1199;
constexpr int IDC_DL_FACTOR = 1272;
constexpr int IDC_DL_PUNTO = 1088;
constexpr int IDC_DL_LONGITUD = 1429;
constexpr int IDC_DL_PK_FINAL = 1450;
constexpr int IDC_DL_PK_INICIAL = 1449;
constexpr int IDC_DL_COTA_MAXIMA_OCULTA = 1436;
constexpr int IDC_DL_COTA_MINIMA_OCULTA = 1437;
constexpr int IDC_DL_COTA_MAXIMA = 1431;
constexpr int IDC_DL_COTA_MINIMA = 1435;
constexpr int IDC_DL_RASANTE = 1555;
constexpr int IDC_DL_MOSTRAR_RASANTE = 1052;
constexpr int IDC_DL_ETIQUETA_LONGITUD = 1112;
constexpr int IDC_DL_ETIQUETA_FACTOR = 1113;

// Factor of each item of the exaggeration combo ("1", "2", "4", "5", "10", "20").
int FactorComboLongitudinal(int item);

class CDibujaLonDlg : public CDialogoBRENZO {
public:
    explicit CDibujaLonDlg(CWnd* padre = nullptr);
    ~CDibujaLonDlg() override;
    CDibujaLonDlg(const CDibujaLonDlg&) = delete;
    CDibujaLonDlg& operator=(const CDibujaLonDlg&) = delete;

    BOOL OnInitDialog() override;

    // Reads the records of the file, or of the project's longitudinal
    // profile when no path is given; a file that is missing or has no
    // records leaves the count 0.
    void LeerLongitudinal(const char* ruta = nullptr);
    void Dibujar();
    // The project's vertical alignment over the profile, at the same factor.
    void DibujarRasante();
    // A click at a world point of the view: the texts.
    void Consultar(const Punto3D& punto);

    VistaDibujo& Vista() { return Vista_; }
    int NumRegistros() const { return NumRegistros_; }

    int FactorVertical = 1;
    Lon_t* Registros = nullptr;
    double CotaMinima = 0.0;
    double CotaMaxima = 0.0;
    int MostrarRasante = 0;
    CString TextoPunto, TextoLongitud, TextoPkFinal, TextoPkInicial, TextoCotaMaximaOculta, TextoCotaMinimaOculta,
        TextoCotaMaxima, TextoCotaMinima, TextoRasante;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnFactor();
    afx_msg void OnMostrarRasante();
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    DECLARE_MESSAGE_MAP()

private:
    void LeerCasilla();
    void MostrarTextos();

    int NumRegistros_ = 0;
    VistaDibujo Vista_;
    CComboBox m_factor;
    CButton m_rasante;
    CStatic m_panel;
};
