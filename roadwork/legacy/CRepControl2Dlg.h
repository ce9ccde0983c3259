#pragma once
// "Control de Talud" on the older stake-out frame: each reading of the rod
// is placed on the alignment, the design slope of the section at its
// chainage that passes through its elevation on its side is found, and the
// rod person is told how far to move outwards or inwards; the rod's
// elevation is shown against the section's, the section is drawn with the
// rod in the pane, and Grabar stores the rod in the results file. The
// design comes from the project alone: its first cross-section file is the
// design, a second one is drawn behind it.
//
// Threads: in remote mode the poller's readings reach ControlarTalud on the
// interface thread (the frame hands them over), so the comparison, the
// measured point and the chainage belong to that thread alone.
#include <vector>

#include "data/FicheroEje.h"
#include "data/FicheroRasante.h"
#include "platform/Controls.h"
#include "road/IndiceEje.h"
#include "road/Transversal.h"
#include "roadwork/legacy/CMarcoReplanteo.h"

class VistaDibujo;

constexpr int IDD_REP_CONTROL2 = 188;
constexpr int IDC_RC2_MEDIR = 1073;
constexpr int IDC_RC2_GRABAR = 1074;
constexpr int IDC_RC2_COORDENADAS = 1081;
constexpr int IDC_RC2_PK = 1612;
constexpr int IDC_RC2_GUIA = 1611;
constexpr int IDC_RC2_COTA = 1610;

class CRepControl2Dlg : public CMarcoReplanteo {
public:
    explicit CRepControl2Dlg(CWnd* padre = nullptr);
    ~CRepControl2Dlg() override;

    BOOL OnInitDialog() override;

    void Grabar();
    // Without a measured point a warning, then the drawing again.
    void MostrarCoordenadas() override;
    // One comparison from a reading (metres, gon).
    void ControlarTalud(double distancia, double horizontal, double vertical);

    Transversal& Secciones() { return transversales; }
    Transversal& SeccionesSegundas() { return segundas; }
    double PkActual() const { return pk; }
    double PkPrimeraSeccion() const { return pkPrimeraSeccion; }
    double DesplazamientoMedido() const { return desplazamientoMedido; }
    // The point of the design slope the last comparison found (none: no value).
    const Punto3D& PuntoProyecto() const { return puntoProyecto; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void EvaluarLectura(double distancia, double horizontal, double vertical) override;
    void LecturaFallida() override;
    void OlvidarGuia() override;
    int LecturaContinua(double distancia, double horizontal, double vertical) override;
    void DibujarReplanteo() override;

    int CargarDatos();
    int CargarSecciones();
    void CargarBitmaps();
    // A failed comparison: in remote mode its text on the status line
    // (EST grupoRemoto/numeroRemoto), otherwise the error box; the drawing
    // goes back to the first section.
    void FalloComparacion(int grupoRemoto, int numeroRemoto, int grupo, int numero);
    void VolverAPrimeraSeccion();
    void EscribirLineas(const char* textoPk, const char* guia, const char* cota);

    CBitmapButton botonConfig, botonMedir, botonCoordenadas, botonGrabar;
    double pk = 0.0;
    double desplazamientoMedido = 0.0;
    // The chainage the measured point was taken at, which `pk` leaves when a
    // comparison fails.
    double pkJalon = 0.0;
    Transversal transversales;
    Transversal segundas;
    std::vector<Ras_t> rasante;
    int nRasante = 0;
    std::vector<Eje_t> eje;
    int nEje = 0;
    IndiceEje indiceEje;  // of `eje`, built when it is loaded
    double toleranciaDesplazamiento = 0.01;
    double pkPrimeraSeccion = 0.0;
    // What the last comparison compared the rod with.
    Punto3D puntoProyecto = SIN_PUNTO_MARCO;
    double cotaReferencia = SIN_VALOR;

    DECLARE_MESSAGE_MAP()
};
