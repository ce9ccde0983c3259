#pragma once
// "Área entre Puntos": points of the project's points file named by their
// numbers, the closed polygon through them drawn, its area and perimeter
// shown. The points named are also its product: the point grid takes them
// as its contour after the dialog has closed, however it was closed.
#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/CBrenzCAD.h"
#include "data/FicheroPuntos.h"
#include "platform/CString.h"

constexpr int IDD_AREA_PUNTOS = 233;
constexpr int IDC_AP_DIBUJO = 1379;
constexpr int IDC_AP_ETIQUETA_LISTA = 1073;
constexpr int IDC_AP_LISTA = 1380;
constexpr int IDC_AP_GRUPO = 1074;
constexpr int IDC_AP_ETIQUETA_AREA = 1071;
constexpr int IDC_AP_AREA = 1381;
constexpr int IDC_AP_ETIQUETA_PERIMETRO = 1072;
constexpr int IDC_AP_PERIMETRO = 1382;
constexpr int IDC_AP_CALCULAR = 1269;
constexpr int IDC_AP_NUMEROS = 1384;

// The layer of the polygon and its names.
constexpr const char* CAPA_AREA = "_a_";
// A point list this long or longer is refused.
constexpr int LONGITUD_MAXIMA_LISTA = 256;

class CCalculosAreaPuntosDlg : public CDialogoBRENZO {
public:
    explicit CCalculosAreaPuntosDlg(CWnd* padre = nullptr);
    ~CCalculosAreaPuntosDlg() override;

    BOOL OnInitDialog() override;

    // Appends the points named by the last computation, in their order.
    void PuntosElegidos(Vector<Pun_t>& puntos) const;
    CBrenzCAD& Dibujo() { return m_cad; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnCalcular();
    afx_msg void OnNumeros();
    DECLARE_MESSAGE_MAP()

private:
    void DibujarYCalcular();

    Pun_t* m_tabla = nullptr;
    int m_numPuntos = 0;
    Vector<int> m_posiciones{128};
    int m_mostrarNumeros = 0;
    CBrenzCAD m_cad;
    CString m_perimetro, m_area, m_lista;
    int m_numeros = 0;
};
