#pragma once
// "Malla de Puntos": a grid of points between a start and an end point,
// with its cell width, row spacing and number of rows, staggered on
// request and kept inside a contour of chosen points, written to the points
// file the opener chose (which it replaces).
#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "calc/dialogs/PuntosCalculo.h"
#include "data/FicheroPuntos.h"
#include "platform/CString.h"

constexpr int IDD_MALLA_PUNTOS = 404;
constexpr int IDC_MP_ELEGIR_INICIO = 1496;
constexpr int IDC_MP_ELEGIR_FIN = 1257;
constexpr int IDC_MP_INICIO = 1497;
constexpr int IDC_MP_FIN = 1498;
constexpr int IDC_MP_ETIQUETA_INICIO = 1718;
constexpr int IDC_MP_ETIQUETA_FIN = 1719;
constexpr int IDC_MP_ANCHO = 1057;
constexpr int IDC_MP_ETIQUETA_ANCHO = 1600;
constexpr int IDC_MP_SEPARACION = 1058;
constexpr int IDC_MP_ETIQUETA_SEPARACION = 1220;
constexpr int IDC_MP_FILAS = 1676;
constexpr int IDC_MP_ETIQUETA_FILAS = 1715;
constexpr int IDC_MP_GRUPO_CELDA = 1716;
constexpr int IDC_MP_USAR_CONTORNO = 1678;
constexpr int IDC_MP_CONTORNO = 1677;
constexpr int IDC_MP_PUNTOS_CONTORNO = 1679;
constexpr int IDC_MP_TRESBOLILLO = 1680;

class COpPunMallaDlg : public CDialogoBRENZO {
public:
    explicit COpPunMallaDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Fills the generated points; answers how many, or -1 (told, nothing
    // generated) when their names would run past the last point number or
    // the file they follow on from cannot be read.
    int GenerarMalla();
    void ConstruirContorno(const Vector<Pun_t>& elegidos);
    int EstaDentroDelContorno(const Punto3D& punto);

    // The points file to write, set by the opener.
    char RutaFichero[256] = {};
    const Vector<Pun_t>& Generados() const { return m_generados; }
    const Vector<Pun_t>& Contorno() const { return m_contorno; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnElegirInicio() { ElegirPuntoDato(this, m_inicio); }
    afx_msg void OnElegirFin() { ElegirPuntoDato(this, m_fin); }
    afx_msg void OnUsarContorno();
    afx_msg void OnContorno();
    DECLARE_MESSAGE_MAP()

private:
    PuntoDato_t m_inicio, m_fin;
    int m_filas = 0;
    double m_ancho = 0.0, m_separacion = 0.0;
    int m_tresbolillo = 0;
    int m_usarContorno = 0;
    Vector<Pun_t> m_contorno{128};
    Vector<Pun_t> m_generados{128};
    CString m_textoAncho, m_textoSeparacion, m_textoFilas, m_textoContorno{"0 puntos"};
};
