/*
 * Declares a dialog that keeps its data in two forms: the texts of the edits, and the numbers last
 * read from them for the computation. The known point stays between computations, so several
 * points can be worked out from it.
 */
#pragma once
// "Polares a Rectangulares": the point at a distance and an azimuth from a
// known point, computed and stored under the number and code typed.
#include "app/dialogs/CDialogoBRENZO.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"

// Control ids need to differ only within one dialog: 1149 is the azimuth edit here and a group box
// in the marked points dialogs.
constexpr int IDD_POLARES_RECTANGULARES = 415;
constexpr int IDC_PR_GRUPO_DATOS = 1323;
constexpr int IDC_PR_ETIQUETA_CONOCIDO = 1125;
constexpr int IDC_PR_CONOCIDO = 1710;
constexpr int IDC_PR_ELEGIR = 1709;
constexpr int IDC_PR_ETIQUETA_DISTANCIA = 1080;
constexpr int IDC_PR_DISTANCIA = 1103;
constexpr int IDC_PR_ETIQUETA_AZIMUT = 1076;
constexpr int IDC_PR_AZIMUT = 1149;
constexpr int IDC_PR_GRUPO_PUNTO = 1165;
constexpr int IDC_PR_ETIQUETA_NUMERO = 1111;
constexpr int IDC_PR_NUMERO = 1355;
constexpr int IDC_PR_ETIQUETA_X = 1324;
constexpr int IDC_PR_ETIQUETA_Y = 1325;
constexpr int IDC_PR_ETIQUETA_Z = 1326;
constexpr int IDC_PR_X = 1374;
constexpr int IDC_PR_Y = 1375;
constexpr int IDC_PR_Z = 1376;
constexpr int IDC_PR_ETIQUETA_CODIGO = 1364;
constexpr int IDC_PR_CODIGO = 1120;
constexpr int IDC_PR_CALCULAR = 1269;
constexpr int IDC_PR_GRABAR = 1196;

class CPuntosPolRecDlg : public CDialogoBRENZO {
public:
    explicit CPuntosPolRecDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnElegir();
    afx_msg void OnCalcular();
    afx_msg void OnGrabar();
    DECLARE_MESSAGE_MAP()

private:
    // Counts as a chosen point only once m_hayConocido is 1.
    Punto3D m_conocido;
    int m_hayConocido = 0;
    // The last distance and azimuth read without error, the azimuth already in gon.
    double m_distanciaValor = 0.0, m_azimutValor = 0.0;
    // Bound to the edits by DoDataExchange; the initial values are the texts the dialog starts
    // with.
    CString m_azimut{"0.000"}, m_codigo{"Polares"}, m_x, m_y, m_z, m_distancia{"0.000"}, m_nombreConocido, m_numero;
};
