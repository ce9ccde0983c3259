#pragma once
// "Puntos", the older point stake-out: design points one after another (a
// series of the points file by range and step or by code, or one point by
// its coordinates). For each target it shows the direction, distance and
// height from the station, aims a motorised instrument at it, measures the
// rod and says how far to move forwards, sideways and up or down; a staked
// point goes to the results file and, on request, to the field book.
//
// The opener builds it with its parent, gives the targets through one of
// the Fijar... setters (modes OBJETIVO_COORDENADAS, _INTERVALO, _CODIGO and
// _DIBUJO) and runs it modally; it ends with IDOK (cancelling
// closes like OK), or with IDCANCEL when it cannot open on its targets.
#include <string>

#include "common/VistaDibujo.h"
#include "data/PuntosCompactos.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "roadwork/legacy/CMarcoReplanteo.h"
#include "stakeout/LecturasGrabadas.h"
#include "stakeout/ObjetivosReplanteo.h"

constexpr int IDD_REP_PUNTOS = 185;
constexpr int IDC_RPU_ETIQUETA_NOMBRE = 1111;
constexpr int IDC_RPU_NOMBRE = 1136;
constexpr int IDC_RPU_ANTERIOR = 1407;
constexpr int IDC_RPU_SIGUIENTE = 1406;
constexpr int IDC_RPU_GRUPO_TEORICOS = 1229;
constexpr int IDC_RPU_AZIMUT = 1137;
constexpr int IDC_RPU_DISTANCIA = 1138;
constexpr int IDC_RPU_COTA = 1147;
constexpr int IDC_RPU_ETIQUETA_AVANCE = 1254;
constexpr int IDC_RPU_AVANCE = 1140;
constexpr int IDC_RPU_ETIQUETA_LADO = 1256;
constexpr int IDC_RPU_LADO = 1150;
constexpr int IDC_RPU_ETIQUETA_ALTURA = 1255;
constexpr int IDC_RPU_ALTURA = 1142;
constexpr int IDC_RPU_MEDIR = 1144;
constexpr int IDC_RPU_GRABAR = 1143;
constexpr int IDC_RPU_COORDENADAS = 1145;
constexpr int IDC_RPU_EDITAR = 1148;
constexpr int IDC_RPU_ZOOM_MAS = 1146;
constexpr int IDC_RPU_ZOOM_MENOS = 1149;
constexpr int IDC_RPU_TOMAR = 1152;
constexpr int IDC_RPU_INICIAR = 1139;
// Kept from an older layout, hidden; they do nothing.
constexpr int IDC_RPU_CANCELAR = 1141;
constexpr int IDC_RPU_MAS = 1056;

class CRepPuntosDlg : public CMarcoReplanteo {
public:
    explicit CRepPuntosDlg(CWnd* padre = nullptr);

    // A series of the project's points file: positions `primero` to
    // `ultimo` every `paso` (mode 1) or those coded `codigo` (mode 2). 0,
    // after telling the user, when the file is missing or unreadable or
    // holds no point at `primero`; the dialog then does not open.
    int FijarObjetivosFichero(int modo, int primero, int ultimo, int paso, const char* codigo);
    // One point typed (mode 0) or picked on a drawing (mode 3), named
    // "Manual" or "CAD", or by the catalogue's words for them.
    void FijarObjetivoCoordenadas(int modo, double x, double y, double z);
    void FijarObjetivoNombrado(int modo, double x, double y, double z);

    BOOL OnInitDialog() override;
    void Medir() override;

    // The target's aiming data and guidance reset, the instrument aimed at
    // it and the picture drawn again.
    void PrepararObjetivo();
    void PasarAnterior() { Pasar(-1); }
    void PasarSiguiente() { Pasar(1); }
    void Grabar();
    void EditarPunto();
    void ApuntarObjetivo();
    void AumentarZoom();
    void ReducirZoom();

    const std::string& NombreActual() const { return nombreActual; }
    int IndiceActual() const { return indiceActual; }
    const Punto3D& PuntoObjetivo() const { return puntoObjetivo; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void EvaluarLectura(double distancia, double horizontal, double vertical) override;
    int LecturaContinua(double distancia, double horizontal, double vertical) override;
    void DibujarReplanteo() override;
    void AlCerrar() override;
    void OlvidarGuia() override;

    DECLARE_MESSAGE_MAP()

private:
    void VaciarObjetivos(int modo);
    void Pasar(int sentido);
    void IrAPosicion(int indice);
    // Guidance of a measurement of "Medir" against the target.
    void EvaluarMedida();
    // Guidance of a remote-mode cycle, written straight into the controls.
    void ActualizarGuiaContinua();
    void RedibujarContinuo();
    // The picture's objects (target, station, rod) added to `v`.
    void AnadirObjetos(VistaDibujo& v);
    // One row of "Mover" in remote mode: within `tolerancia` the row's own
    // label and EST 9/117, else the label TUNEL 9/`numeroFuera` and the distance.
    void FilaContinua(int idEtiqueta, CString& etiqueta, int idValor, CString& valor, double x, double tolerancia,
                      const char* etiquetaDentro, int numeroFuera);
    // The poller paused for the interface's own instrument calls and modal
    // dialogs; nested pauses resume once, at the outermost.
    void Pausar();
    void Reanudar();
    int HablaConEquipo() const;
    void PosicionarEnObjetivo();

    int modoObjetivo = OBJETIVO_COORDENADAS;
    int objetivoListo = 0;
    PuntosCompactos puntos;
    char rutaPuntos[256] = {};
    int indiceInicial = 0, indiceFinal = 0, paso = 0;
    std::string codigoSerie;
    int indiceActual = -1;
    std::string nombreActual;
    // The target the last measurement was compared with: what "Grabar"
    // records beside it.
    Punto3D objetivoComparado{};
    std::string nombreComparado;
    // The readings taken, and which one the field book holds.
    LecturasGrabadas lecturas;
    double azimutObjetivo = 0.0, distanciaObjetivo = 0.0;
    double tolLongitudinal = 0.0, tolTransversal = 0.0;
    // A zero pole height in prism mode is questioned once per opening.
    int preguntarJalonCero = 1;
    int ciclosRedibujo = 0;
    int pausas = 0;

    VistaDibujo vista;
    CBitmapButton botonMedir, botonGrabar, botonCoordenadas, botonEditar, botonZoomMas, botonZoomMenos,
        botonConfig, botonTomar, botonIniciar;
    CString textoNombre, textoAzimut, textoDistancia, textoCota;
    CString etiquetaAvance, textoAvance, etiquetaLado, textoLado, etiquetaAltura, textoAltura;
};
