#pragma once
// "Puntos sobre Sección" of the older stake-out screens: points of the
// ground or of the finished surface checked against the design cross
// sections. Each reading of the rod gives its chainage and offset on the
// alignment, the design elevation there and the cut, the fill or the mark
// that the rod is at level; the pane shows the nearest section and the rod,
// and a checked point is recorded in the results file.
//
// The project may hold modified sections beside the plain ones: design
// elevations come from the modified sections when there are any (set A),
// and the plain ones (set B) are only drawn beside them.
#include <vector>

#include "data/FicheroEje.h"
#include "data/FicheroRasante.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "road/IndiceEje.h"
#include "road/Transversal.h"
#include "roadwork/PuntoSeccion.h"
#include "roadwork/legacy/CMarcoReplanteo.h"

constexpr int IDD_REP_VERTICE = 423;
constexpr int IDC_RV_MEDIR = 1048;
constexpr int IDC_RV_GRABAR = 1050;
constexpr int IDC_RV_COORDENADAS = 1049;
constexpr int IDC_RV_CODIGO = 1053;
constexpr int IDC_RV_PK = 1612;
constexpr int IDC_RV_COTA = 1610;
constexpr int IDC_RV_MENSAJE = 1743;

// The opener's answer when the project's data cannot be loaded.
constexpr int RESULTADO_SIN_DATOS_VERTICE = -2000;

class CRepVerticeDlg : public CMarcoReplanteo {
public:
    explicit CRepVerticeDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    // The project's sections, alignment and vertical alignment, the buttons'
    // pictures and the pole-height box: 1, or 0 after its message.
    int CargarDatos();
    // One reading (metres, gon) of the rod worked out and shown.
    void ProcesarLectura(double distancia, double horizontal, double vertical);
    // The pane: the section of each set nearest the measured chainage and
    // the rod; 0 when set A has no section to draw.
    int DibujarSeccion();
    // The pane left blank.
    void LimpiarPanel();
    void Grabar();
    void MostrarCoordenadas() override;

    double PkMedido() const { return pkMedido; }
    double DesplazamientoMedido() const { return desplazamientoMedido; }
    double CotaProyecto() const { return cotaProyecto; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void EvaluarLectura(double distancia, double horizontal, double vertical) override;
    void LecturaFallida() override { LimpiarPanel(); }
    void OlvidarGuia() override;
    int LecturaContinua(double distancia, double horizontal, double vertical) override;
    void DibujarReplanteo() override;

private:
    // A measurement's failure: in remote mode its text goes to the status
    // line, otherwise into an error box (EST grupo, numero).
    void AvisarMedida(int grupoRemoto, int numeroRemoto, int grupo, int numero);
    void TextosVacios();

    Transversal seccionesA, seccionesB;
    std::vector<Eje_t> eje;
    int numEje = 0;
    IndiceEje indiceEje;  // of `eje`, built when it is loaded
    std::vector<Ras_t> rasante;
    int numRasante = 0;
    double toleranciaNivel = TOLERANCIA_NIVEL_SECCION;
    double pkMedido = 0.0;
    double desplazamientoMedido = 0.0;
    double cotaProyecto = SIN_VALOR;
    int pedirCodigo = 0;
    // Until the first paint has cleared the pane.
    int primerPintado = 1;
    CString textoEstado;
    CBitmapButton botonConfig, botonMedir, botonGrabar, botonCoordenadas;

    DECLARE_MESSAGE_MAP()
};
