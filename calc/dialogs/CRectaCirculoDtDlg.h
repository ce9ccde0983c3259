#pragma once
// The solutions of a line-circle or circle-circle intersection: the figure
// drawn in a drawing window, one of the two solutions chosen and shown, and
// "Grabar" storing it as a new point of the project's points file (as often
// as the user likes, under the number and code typed).
#include "app/dialogs/CBoton.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/CBrenzCAD.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"

constexpr int IDD_RECTA_CIRCULO_DT = 421;
constexpr int IDC_RCD_SOLUCION1 = 1717;
constexpr int IDC_RCD_SOLUCION2 = 1718;
constexpr int IDC_RCD_X = 1714;
constexpr int IDC_RCD_Y = 1715;
constexpr int IDC_RCD_Z = 1716;
constexpr int IDC_RCD_NUMERO = 1355;
constexpr int IDC_RCD_CODIGO = 1120;
constexpr int IDC_RCD_NOMBRE_SOLUCION = 1719;
constexpr int IDC_RCD_DIBUJO = 1199;
constexpr int IDC_RCD_GRABAR = 1196;
constexpr int IDC_RCD_ETIQUETA_NUMERO = 1332;
constexpr int IDC_RCD_ETIQUETA_CODIGO = 1224;
constexpr int IDC_RCD_GRUPO_SOLUCION = 1308;
constexpr int IDC_RCD_ETIQUETA_X = 1305;
constexpr int IDC_RCD_ETIQUETA_Y = 1306;
constexpr int IDC_RCD_ETIQUETA_Z = 1307;

// The figure kinds.
constexpr int FIGURA_RECTA_CIRCULO = 0;
constexpr int FIGURA_CIRCULOS = 1;

// The layer of the figure.
constexpr const char* CAPA_SOLUCIONES = "_d_";

class CRectaCirculoDtDlg : public CDialogoBRENZO {
public:
    explicit CRectaCirculoDtDlg(CWnd* padre = nullptr);

    void FijarSoluciones(int f1, const Punto3D& s1, int f2, const Punto3D& s2, int tipo);
    void FijarRecta(const Punto3D& p1, const Punto3D& p2);
    void FijarCirculo1(const Punto3D& centro, double radio);
    void FijarCirculo2(const Punto3D& centro, double radio);
    void DibujarSoluciones();

    BOOL OnInitDialog() override;

    // Set by the opener before DoModal.
    CString TituloVentana;

    // What the window shows, for tests.
    CBrenzCAD& Dibujo() { return m_cad; }
    int SolucionElegida() const { return m_solucion; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSolucion1() { ElegirSolucion(0); }
    afx_msg void OnSolucion2() { ElegirSolucion(1); }
    afx_msg void OnGrabar();
    DECLARE_MESSAGE_MAP()

private:
    void ElegirSolucion(int solucion);
    // Puts solution i into the edits and names it on the caption button when it exists.
    void MostrarSolucion(int solucion);

    int m_hallada[2] = {0, 0};
    Punto3D m_solucionPunto[2];
    int m_tipo = FIGURA_RECTA_CIRCULO;
    Punto3D m_p1, m_p2;
    int m_hayRecta = 0;
    Punto3D m_centro1, m_centro2;
    double m_radio1 = 0.0, m_radio2 = 0.0;
    int m_hayCirculo1 = 0, m_hayCirculo2 = 0;

    int m_solucion = -1;
    CString m_x, m_y, m_z, m_numero, m_codigo;
    CBrenzCAD m_cad;
    CMyBitmapButton m_grabar;
};
