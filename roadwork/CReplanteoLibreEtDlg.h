#pragma once
// "Sección Sencilla": the side slopes of a simple road section staked out.
// Each reading of the rod gives its chainage and offset on the alignment;
// the simple section is built at that chainage, the slope of the rod's side
// is followed to where it meets the rod's elevation, and the dialog shows
// the chainage, the guidance towards that offset and the rod's elevation
// with its level difference. The section and the rod are drawn; a staked
// point is recorded in the results file. The data entry hands the section
// over with FijarSeccion and loads the project's data with CargarDatos.
//
// Threads: in remote mode, or with an instrument that tracks, the readings
// arrive through LecturaEstado on the status line's worker, which only
// counts them and hands each to the interface thread; a reading is worked
// out there, one at a time.
#include <atomic>
#include <string>
#include <vector>

#include "app/dialogos/CDialogoBRENZO.h"
#include "cad/CBrenzCAD.h"
#include "data/FicheroEje.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroRasante.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "roadwork/DatosSeccionSencilla.h"
#include "roadwork/LecturaCiclo.h"
#include "roadwork/SeccionSencillaReplanteo.h"
#include "stakeout/CReplanteoComunEt.h"

constexpr int IDD_REPLANTEO_LIBRE = 556;
constexpr int IDC_RS_CAD = 1199;
constexpr int IDC_RS_ESTACION = 1377;
constexpr int IDC_RS_PK = 1612;
constexpr int IDC_RS_GUIA = 1611;
constexpr int IDC_RS_COTA = 1610;
constexpr int IDC_RS_LINEA = 1710;
constexpr int IDC_RS_GRABAR = 1331;
constexpr int IDC_RS_MEDIR = 1329;
constexpr int IDC_RS_ETIQUETA_COTA = 1299;
constexpr int IDC_RS_COTA_EJE = 1279;
constexpr int IDC_RS_ETIQUETA_INCREMENTO = 1298;
constexpr int IDC_RS_INCREMENTO = 1280;
constexpr int IDC_RS_FIJAR_COTA = 1281;
constexpr int IDC_RS_MEDIR_COTA = 1257;
constexpr int IDC_RS_AUTOMATICA = 1123;

// Where the drawing window stands, in pixels: below the title bar.
constexpr int CAD_RS_X = 0;
constexpr int CAD_RS_Y = 22;
constexpr int CAD_RS_ANCHO = 198;
constexpr int CAD_RS_ALTO = 210;

class CReplanteoLibreEtDlg : public CReplanteoComunEt, public CDialogoBRENZO {
public:
    explicit CReplanteoLibreEtDlg(CWnd* padre = nullptr);
    ~CReplanteoLibreEtDlg() override;

    void FijarSeccion(const SeccionReplanteo_t& datos);
    int CargarDatos();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    void Medir();
    void Grabar();
    void CambiarCotaAutomatica();
    void MedirCotaEje();
    void FijarCotaManual();

    void ProcesarLectura(double distancia, double horizontal, double vertical);
    int CalcularSeccion(char* mensaje);
    void DibujarSeccion();
    void VistaInicial();
    void PrepararVista(CBrenzCAD* ventana, CDialogoBRENZO* dialogo);
    int ValidarCota(int n);
    // Run by the status line after every poll cycle.
    static void LecturaEstado(void* dialogo);

    CBrenzCAD& Ventana() { return cad; }
    const SeccionReplanteo_t& Seccion() const { return datos; }
    const SeccionSencillaCalculada_t& SeccionCalculada() const { return seccion; }
    double PkMedido() const { return pkMedido; }
    double DesplazamientoMedido() const { return desplazamientoMedido; }
    // The design elevation the last reading was compared with (none: no value).
    double CotaComparada() const { return cotaComparada; }
    int CiclosSinLectura() const { return recepcion.CiclosSinLectura(); }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    afx_msg void OnLButtonUp(UINT flags, CPoint punto);
    void LecturaRecibida(double distancia, double horizontal, double vertical);
    void TextosVacios();
    void HabilitarCotaManual(int manual);

    SeccionReplanteo_t datos;
    double toleranciaTransversal = 0.01;
    std::vector<Eje_t> eje;
    int numEje = 0;
    std::vector<Ras_t> rasante;
    int numRasante = 0;
    std::vector<Per_t> peraltes;
    int numPeraltes = 0;

    double pkMedido = 0.0;
    double desplazamientoMedido = 0.0;
    int lado = LADO_DERECHO;
    SeccionSencillaCalculada_t seccion;
    double cotaComparada = SIN_VALOR_REPLANTEO;
    std::atomic<int> ocupado{0};
    int automatica = 0;
    CString textoCotaEje, textoIncremento;

    RecepcionLecturas recepcion;
    std::atomic<int> enSeguimiento{0};
    std::atomic<int> peticionParada{0};
    CBrenzCAD cad;
    CBitmapButton botonGrabar, botonMedir;
    std::string capaSeccion = "TRA";

    DECLARE_MESSAGE_MAP()
};
