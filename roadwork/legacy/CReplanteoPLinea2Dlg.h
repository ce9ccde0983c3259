#pragma once
// "Puntos en Líneas": the stake-out of a point of a straight line (given by
// two points) on the older frame. It shows the direction and distance of the
// design point from the station, tells the rod person how far to move along
// the line of sight and sideways, and compares the measured height with the
// line's design height at the point. In line mode it follows the rod along
// the line instead, its design point being the rod's foot on the line.
#include "common/VistaDibujo.h"
#include "roadwork/legacy/CMarcoReplanteo.h"
#include "stakeout/LecturasGrabadas.h"

constexpr int IDD_PUNTOS_EN_LINEAS = 182;
constexpr int IDC_PL2_LONGITUD = 1315;
constexpr int IDC_PL2_GRUPO_TEORICO = 1087;
constexpr int IDC_PL2_ETIQUETA_AZIMUT = 1076;
constexpr int IDC_PL2_AZIMUT = 1137;
constexpr int IDC_PL2_ETIQUETA_DISTANCIA = 1080;
constexpr int IDC_PL2_DISTANCIA = 1138;
constexpr int IDC_PL2_ETIQUETA_ADELANTE = 1254;
constexpr int IDC_PL2_ADELANTE = 1140;
constexpr int IDC_PL2_ETIQUETA_LADO = 1255;
constexpr int IDC_PL2_LADO = 1141;
constexpr int IDC_PL2_ETIQUETA_VISUAL = 1256;
constexpr int IDC_PL2_VISUAL = 1257;
constexpr int IDC_PL2_ETIQUETA_PK = 1258;
constexpr int IDC_PL2_PK = 1142;
constexpr int IDC_PL2_ZTEO = 1023;
constexpr int IDC_PL2_ZT = 1649;
constexpr int IDC_PL2_DZ = 1022;
constexpr int IDC_PL2_DZ_CRUCE = 1024;
constexpr int IDC_PL2_DZ_PIE = 1025;
constexpr int IDC_PL2_MEDIR = 1144;
constexpr int IDC_PL2_GRABAR = 1143;
constexpr int IDC_PL2_COORDENADAS = 1145;
constexpr int IDC_PL2_ZOOM_MAS = 1146;
constexpr int IDC_PL2_ZOOM_MENOS = 1149;

class CReplanteoPLinea2Dlg : public CMarcoReplanteo {
public:
    explicit CReplanteoPLinea2Dlg(CWnd* padre = nullptr);

    // Set by the opener before DoModal: the design point (its height is
    // the line's, whatever it carries), the line and its plan length (0:
    // none shown).
    void FijarPuntoObjetivo(const Punto3D& p) { puntoObjetivo = p; }
    void FijarLinea(const Punto3D& inicial, const Punto3D& final, double longitud);
    // Follow the rod along the line rather than stake one point.
    void ActivarModoLinea() { modoLinea = 1; }

    BOOL OnInitDialog() override;
    void Grabar();
    void AumentarZoom();
    void ReducirZoom();

    const Punto3D& PuntoObjetivo() const { return puntoObjetivo; }
    // The line's design height at the design point compared last.
    double CotaObjetivo() const { return cotaObjetivo; }
    int ModoLinea() const { return modoLinea; }

protected:
    void EvaluarLectura(double distancia, double horizontal, double vertical) override;
    int LecturaContinua(double distancia, double horizontal, double vertical) override;
    void DibujarReplanteo() override;
    void OlvidarGuia() override;

    // The measurement of "Medir" compared, its texts written.
    void EvaluarMedidaLinea();
    // The guidance of a remote-mode cycle.
    void ActualizarGuiaLinea();
    void DoDataExchange(CDataExchange* dx) override;

private:
    int PrepararLinea();
    void PrepararTextos();
    void PrepararObjetivo();
    void Apuntar();
    void AvisarDesvio(double lateral);
    void CompararCotasLinea();
    void Texto(int id, const char* texto);
    void Mostrar(int id, int si);
    void Habilitar(int id, int si);
    // "Config" does nothing on this screen (its button is hidden).
    void NoConfigurar() {}

    Punto3D puntoInicial{}, puntoFinal{};
    double longitudLinea = 0.0;
    int modoLinea = 0;
    double azimutObjetivo = 0.0, distanciaObjetivo = 0.0;
    double tolLongitudinal = 0.0, tolTransversal = 0.0;
    // The design height of the line at the point compared (the design point,
    // or in line mode the rod's foot).
    double cotaObjetivo = 0.0;
    // Line mode: the rod's foot on the line and the crossing of the rod's
    // sideways line with it, drawn as segments from the rod.
    Punto3D pieLinea{}, cruceLateral{};
    int hayPieLinea = 0, hayCruceLateral = 0;
    // The readings taken, and which one the results file and the field book hold.
    LecturasGrabadas lecturas;
    // Remote mode draws at the first reading and then every eleventh.
    int ciclosSinDibujo = 10;
    VistaDibujo vista;
    CBitmapButton botonMedir, botonGrabar, botonCoordenadas, botonZoomMas, botonZoomMenos, botonConfig;

    DECLARE_MESSAGE_MAP()
};
