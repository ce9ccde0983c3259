#pragma once
// "Analizar Puntos Eje": a point measured from the station, or typed, placed
// on the project's alignment (chainage and offset) and its elevation compared
// with the design elevation (cross sections, else vertical alignment with its
// superelevation) and with the project's surface. Every point analysed goes
// to the results file at once and to a listing offered when the dialog goes.
//
// A typed point takes the elevation typed under "Cota Medida"; left empty,
// the point has no elevation and no difference is shown for it.
#include "app/Vector.h"
#include "app/dialogs/CBoton.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "calc/Superficie.h"
#include "data/Cadena.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroRasante.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "road/Transversal.h"

constexpr int IDD_ANALISIS_PUNTOS = 315;
constexpr int IDC_AP_ETIQUETA_TRANSVERSAL = 1764;
constexpr int IDC_AP_TRANSVERSAL = 1273;
constexpr int IDC_AP_ETIQUETA_X = 1299;
constexpr int IDC_AP_ETIQUETA_Y = 1300;
constexpr int IDC_AP_X = 1374;
constexpr int IDC_AP_Y = 1375;
constexpr int IDC_AP_MEDIR = 1039;
constexpr int IDC_AP_CALCULAR = 1306;
constexpr int IDC_AP_ETIQUETA_JALON = 1132;
constexpr int IDC_AP_JALON = 1019;
constexpr int IDC_AP_OPCIONES = 1097;
constexpr int IDC_AP_GRUPO = 1074;
constexpr int IDC_AP_ETIQUETA_PK = 1069;
constexpr int IDC_AP_PK = 1083;
constexpr int IDC_AP_ETIQUETA_DESP = 1070;
constexpr int IDC_AP_DESP = 1266;
constexpr int IDC_AP_ETIQUETA_RASANTE = 1207;
constexpr int IDC_AP_RASANTE = 1653;
constexpr int IDC_AP_ETIQUETA_COTA = 1155;
constexpr int IDC_AP_COTA = 1146;
constexpr int IDC_AP_ETIQUETA_SUPERFICIE = 1022;
constexpr int IDC_AP_SUPERFICIE = 1021;
constexpr int IDC_AP_ETIQUETA_RAS_COTA = 1208;
constexpr int IDC_AP_RAS_COTA = 1088;
constexpr int IDC_AP_ETIQUETA_SUP_COTA = 1301;
constexpr int IDC_AP_SUP_COTA = 1087;
constexpr int IDC_AP_ESTADO = 1710;

// One analysed point, metres. Values that do not exist count as 0.
struct dtlectura_t {
    double x, y, jalon, pk, desplazamiento, z, cotaRasante, superficieMenosZ, rasanteMenosZ, cotaSuperficie;
};

class CCalculoAnaPuntoDlg : public CDialogoBRENZO {
public:
    explicit CCalculoAnaPuntoDlg(CWnd* padre = nullptr);
    ~CCalculoAnaPuntoDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The point (x, y) with its elevation z when `conCota` is set.
    void AnalizarPunto(double x, double y, double z, int conCota);
    // The point typed in the X, Y and Z edits analysed; 0 when one of them is
    // refused, nothing analysed.
    int AnalizarPuntoTecleado();
    const Vector<dtlectura_t>& Analizados() const { return m_analizados; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnMedir();
    afx_msg void OnCalcular();
    afx_msg void OnCambiarTransversal();
    afx_msg void OnOpcionesEquipo();
    DECLARE_MESSAGE_MAP()

private:
    // With `primeroPorDefecto`, no current cross-section file makes the
    // project's first one current.
    int CargarDatosProyecto(int primeroPorDefecto);
    void LiberarTablas();
    void CargarJalones();
    void LeerTransversalActual();
    void GrabarListado();
    void HabilitarBotones(BOOL habilitar);

    char m_rutaEje[256] = {};
    int m_hayEje = 0;
    Ras_t* m_rasante = nullptr;
    int m_nRasante = 0;
    Per_t* m_peraltes = nullptr;
    int m_nPeraltes = 0;
    Superficie m_superficie;
    int m_haySuperficie = 0;
    Transversal m_transversal;
    Vector<Cadena_t> m_ficherosTransversales;
    Vector<dtlectura_t> m_analizados;

    CString m_x, m_y, m_pk, m_desplazamiento, m_cotaRasante, m_cota, m_cotaSuperficie, m_rasanteMenosCota,
        m_superficieMenosCota;
    CComboBox m_transversales;
    CComboBox m_jalones;
    // Until the user has said to measure on a pole of 0 m (ConfirmarJalonCero).
    int preguntarJalonCero = 1;
    CMyBitmapButton m_medir;
    CMyBitmapButton m_opciones;
    CButton m_calcular;
};
