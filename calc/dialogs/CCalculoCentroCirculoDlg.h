#pragma once
// "Cálculo centro Círculo": the centre of the circle through three points
// (given or measured with the point input, at the pole height chosen here),
// drawn with the points, and stored as a new point "CentroCirculo".
#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/CBrenzCAD.h"
#include "data/FicheroPuntos.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_CENTRO_CIRCULO = 563;
constexpr int IDC_CCC_ETIQUETA_JALON = 1132;
constexpr int IDC_CCC_JALON = 1019;
constexpr int IDC_CCC_ELEGIR1 = 1352;
constexpr int IDC_CCC_ELEGIR2 = 1353;
constexpr int IDC_CCC_ELEGIR3 = 1354;
constexpr int IDC_CCC_PUNTO1 = 1496;
constexpr int IDC_CCC_PUNTO2 = 1257;
constexpr int IDC_CCC_PUNTO3 = 1501;
constexpr int IDC_CCC_CALCULAR = 1306;
constexpr int IDC_CCC_X = 1374;
constexpr int IDC_CCC_Y = 1375;
constexpr int IDC_CCC_GRABAR = 1038;
constexpr int IDC_CCC_DIBUJO = 1199;

// The layer of the figure; layer names compare without regard to case.
constexpr const char* CAPA_CIRCULO = "CIRCULO";

class CCalculoCentroCirculoDlg : public CDialogoBRENZO {
public:
    explicit CCalculoCentroCirculoDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    void RellenarJalones();
    // 0 when the pole height typed is refused (the cursor back in its box).
    int LeerJalon();
    static void DibujarCirculo(CBrenzCAD& dibujo, const Punto3D& p1, const Punto3D& p2, const Punto3D& p3,
                               const Punto3D& centro);

    CBrenzCAD& Dibujo() { return m_cad; }
    // The number the centre is stored under; 0 when none is left,
    // NUMERO_PUNTO_SIN_LEER while the points file cannot be read.
    int SiguienteNumero() const { return m_siguiente; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnElegir1() { Elegir(0); }
    afx_msg void OnElegir2() { Elegir(1); }
    afx_msg void OnElegir3() { Elegir(2); }
    afx_msg void OnCalcular();
    afx_msg void OnGrabar();
    DECLARE_MESSAGE_MAP()

private:
    void Elegir(int i);

    Punto3D m_punto[3];
    Punto3D m_centro;
    int m_elegido[3] = {0, 0, 0};
    int m_calculado = 0;
    int m_hayCentro = 0;
    int m_siguiente = 1;
    CComboBox m_jalones;
    CBrenzCAD m_cad;
    CString m_descripcion[3];
    CString m_textoX{"Coord X"}, m_textoY{"Coord Y"};
};
