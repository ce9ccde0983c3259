#pragma once
// "Pares de Puntos": one pair of points, a point on the GPS side (number and
// X, Y, Z) and the same point in local coordinates, each picked with the
// point input. The opener presets a pair to edit (FijarPares) or leaves it
// empty for a new one, and after IDOK reads the numbers and local X, Y, Z.
#include "app/dialogs/CDialogoBRENZO.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"

constexpr int IDD_GEO_IMG = 191;
constexpr int IDC_GEO_NUMERO_GPS = 1179;
constexpr int IDC_GEO_X_GPS = 1180;
constexpr int IDC_GEO_Y_GPS = 1181;
constexpr int IDC_GEO_Z_GPS = 1182;
constexpr int IDC_GEO_X_LOCAL = 1183;
constexpr int IDC_GEO_Y_LOCAL = 1184;
constexpr int IDC_GEO_Z_LOCAL = 1185;
constexpr int IDC_GEO_NUMERO_LOCAL = 1186;
constexpr int IDC_GEO_PLANIMETRIA = 1417;
constexpr int IDC_GEO_ALTIMETRIA = 1418;
constexpr int IDC_GEO_ELEGIR_GPS = 1257;
constexpr int IDC_GEO_ELEGIR_LOCAL = 1565;
constexpr int IDC_GEO_ELEGIR_OTRO = 1564;
constexpr int IDC_GEO_BUSCAR = 1258;
constexpr int IDC_GEO_CANCELAR = 1024;
constexpr int IDC_GEO_GRUPO_GPS = 1465;
constexpr int IDC_GEO_GRUPO_LOCAL = 1466;
constexpr int IDC_GEO_ETIQUETA_NUMERO_GPS = 1359;
constexpr int IDC_GEO_ETIQUETA_NUMERO_LOCAL = 1799;
constexpr int IDC_GEO_ETIQUETA_X_GPS = 1696;
constexpr int IDC_GEO_ETIQUETA_Y_GPS = 1697;
constexpr int IDC_GEO_ETIQUETA_Z_GPS = 1698;
constexpr int IDC_GEO_ETIQUETA_X_LOCAL = 1693;
constexpr int IDC_GEO_ETIQUETA_Y_LOCAL = 1694;
constexpr int IDC_GEO_ETIQUETA_Z_LOCAL = 1695;

class CGeoImgDLG : public CDialogoBRENZO {
public:
    explicit CGeoImgDLG(CWnd* padre = nullptr);

    // Presets the pair to edit; the two flags pass through untouched.
    void FijarPares(const char* numeroGps, const Punto3D& gps, const char* numeroLocal, const Punto3D& local,
                    int indicadorA, int indicadorB);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Read by the opener after IDOK.
    char numeroGps[256] = "";
    char numeroLocal[256] = "";
    double xLocal = 0.0, yLocal = 0.0, zLocal = 0.0;
    int indicadorA = 0, indicadorB = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void BotonPuntoGPS();
    afx_msg void BotonPuntoLocal();
    afx_msg void OnNada() {}
    DECLARE_MESSAGE_MAP()

private:
    bool ValidarCampos(double local[3]);
    // The point input dialog; its point into the three texts and its name
    // into `numero` when it has one.
    void ElegirPunto(bool medir, CString& numero, CString& x, CString& y, CString& z);

    CString m_numeroGps, m_numeroLocal;
    CString m_xGps, m_yGps, m_zGps, m_xLocal, m_yLocal, m_zLocal;
    Punto3D m_gps;
    int m_planimetria = 0, m_altimetria = 0;
    int m_edicion = 0;
};
