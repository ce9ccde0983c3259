#pragma once
// "Puntos sobre Sección": points of the ground or of the finished surface
// checked against the design cross sections. Each reading of the rod gives
// its chainage and offset on the alignment, the design elevation of the
// sections there and the cut, the fill or the mark that the rod is at level;
// the nearest section and the rod are drawn, and a checked point is recorded
// in the results file. The rod person chooses the points.
//
// Threads: in remote mode the readings arrive through LecturaEstado on the
// status line's worker, which only counts them and hands each to the
// interface thread; a reading is worked out there, one at a time.
#include <atomic>
#include <string>
#include <vector>

#include "app/Vector.h"
#include "app/dialogos/CDialogoBRENZO.h"
#include "cad/CBrenzCAD.h"
#include "data/Cadena.h"
#include "data/FicheroRasante.h"
#include "geometria/Punto3D.h"
#include "platform/Controls.h"
#include "road/TablaEje.h"
#include "roadwork/LecturaCiclo.h"
#include "stakeout/CReplanteoComunEt.h"

constexpr int IDD_REPLANTEO_VERTICE = 557;
constexpr int IDC_VS_ETIQUETA_FICHERO = 1764;
constexpr int IDC_VS_FICHEROS = 1273;
constexpr int IDC_VS_CAD = 1199;
constexpr int IDC_VS_ESTACION = 1377;
constexpr int IDC_VS_PK = 1612;
constexpr int IDC_VS_COTA = 1610;
constexpr int IDC_VS_MENSAJE = 1743;
constexpr int IDC_VS_CODIGO = 1053;
constexpr int IDC_VS_GRABAR = 1038;
constexpr int IDC_VS_MEDIR = 1039;
constexpr int IDC_VS_LINEA = 1710;

// Where the drawing window stands, in pixels: below the file list.
constexpr int CAD_VS_X = 0;
constexpr int CAD_VS_Y = 45;
constexpr int CAD_VS_ANCHO = 198;
constexpr int CAD_VS_ALTO = 235;

// The rod is at the design level within a millimetre.
constexpr double TOLERANCIA_NIVEL_SECCION = 0.001;

// The design point a checked point is recorded against: its own plan
// position with the design elevation (no value when there is none).
Punto3D PuntoProyectoSeccion(const Punto3D& medido, double cotaProyecto);

// The elevation line of a checked point: the design elevation with the cut
// (rod above it) or the fill, or "Z Sit" when the two differ by less than
// `tolerancia`, which sets *dentro to 1 (else 0); "*" for a missing height.
std::string TextoCotaSeccion(CReplanteoComunEt& comun, double zMedida, double zProyecto, double tolerancia,
                             int* dentro);

class CReplanteoVerticeEtDlg : public CReplanteoComunEt, public CDialogoBRENZO {
public:
    explicit CReplanteoVerticeEtDlg(CWnd* padre = nullptr);
    ~CReplanteoVerticeEtDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    void Medir();
    void Grabar();
    void CambiarTransversal();

    int CargarDatos();
    void ProcesarLectura(double distancia, double horizontal, double vertical);
    int DibujarSeccion();
    void VistaInicial();
    int PrepararVista(CBrenzCAD* ventana, CDialogoBRENZO* dialogo);
    void LimpiarVista();
    // Run by the status line after every poll cycle (remote mode).
    static void LecturaEstado(void* dialogo);

    CBrenzCAD& Ventana() { return cad; }
    double PkMedido() const { return pkMedido; }
    double DesplazamientoMedido() const { return desplazamientoMedido; }
    double CotaProyecto() const { return cotaProyecto; }
    int CiclosSinLectura() const { return recepcion.CiclosSinLectura(); }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    afx_msg void OnLButtonUp(UINT flags, CPoint punto);
    // A reading of Medir or of the poller, dropped while another is worked out.
    void LecturaRecibida(double distancia, double horizontal, double vertical);
    void TextosVacios();

    Vector<Cadena_t> ficheros{128};
    std::vector<Eje_t> eje;
    int numEje = 0;
    std::vector<Ras_t> rasante;
    int numRasante = 0;
    double toleranciaNivel = TOLERANCIA_NIVEL_SECCION;
    double pkMedido = 0.0;
    double desplazamientoMedido = 0.0;
    double cotaProyecto = SIN_VALOR_REPLANTEO;
    int pedirDescripcion = 0;
    RecepcionLecturas recepcion;
    std::atomic<int> enSeguimiento{0};
    std::atomic<int> peticionParada{0};
    CBrenzCAD cad;
    CBitmapButton botonGrabar, botonMedir;
    CComboBox listaFicheros;
    std::string capaSeccion = "TRA";

    DECLARE_MESSAGE_MAP()
};
