#pragma once
// "Sección Sencilla" on the older stake-out frame: the side slopes of a
// simple road section staked out as CReplanteoLibreEtDlg does it (the same
// section, comparison and guidance), with the frame's pole-height box,
// "Fino", "Config" and "Coords.", and the section drawn in a plain pane.
// The opener sets the section with FijarSeccion, loads the project's data
// with CargarDatos and shows the dialog when that succeeds.
//
// In remote mode the guidance follows the rod from the poller's cycles;
// the messages of a reading then go to the status line instead of boxes
// and nothing is drawn.
#include <vector>

#include "data/FicheroEje.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroRasante.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "road/IndiceEje.h"
#include "roadwork/DatosSeccionSencilla.h"
#include "roadwork/SeccionSencillaReplanteo.h"
#include "roadwork/legacy/CMarcoReplanteo.h"

class VistaDibujo;

constexpr int IDD_REP_LIBRE = 227;
constexpr int IDC_RSL_GRABAR = 1331;
constexpr int IDC_RSL_MEDIR = 1329;
constexpr int IDC_RSL_COORDENADAS = 1330;
constexpr int IDC_RSL_PK = 1612;
constexpr int IDC_RSL_GUIA = 1611;
constexpr int IDC_RSL_COTA = 1610;
constexpr int IDC_RSL_ETIQUETA_COTA = 1299;
constexpr int IDC_RSL_COTA_EJE = 1279;
constexpr int IDC_RSL_ETIQUETA_INCREMENTO = 1298;
constexpr int IDC_RSL_INCREMENTO = 1280;
constexpr int IDC_RSL_FIJAR_COTA = 1281;
constexpr int IDC_RSL_MEDIR_COTA = 1257;
constexpr int IDC_RSL_AUTOMATICA = 1123;

class CRepLibreDlg : public CMarcoReplanteo {
public:
    explicit CRepLibreDlg(CWnd* padre = nullptr);

    void FijarSeccion(const SeccionReplanteo_t& datos);
    int CargarDatos();

    BOOL OnInitDialog() override;

    void Medir() override;
    void Grabar();
    void MostrarCoordenadas() override;
    void CambiarCotaAutomatica();
    void FijarCotaManual();
    void MedirCotaEje();

    // One reading (metres, gon) worked out into the three result lines.
    void ProcesarLectura(double distancia, double horizontal, double vertical);
    int CalcularSeccion(char* mensaje);
    int LeerCota(int n, double* incremento, double* cota);
    // Fills the pane with its background.
    void LimpiarPanel();

    const SeccionReplanteo_t& Seccion() const { return datos; }
    // The design elevation the last reading was compared with (none: no value).
    double CotaComparada() const { return cotaComparada; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void EvaluarLectura(double distancia, double horizontal, double vertical) override;
    void LecturaFallida() override { DibujarReplanteo(); }
    void OlvidarGuia() override;
    int LecturaContinua(double distancia, double horizontal, double vertical) override;
    void DibujarReplanteo() override;
    void OnPaint();
    // The measured point from a reading; 0 when it cannot be worked out.
    virtual int CoordenadasLectura(Punto3D* punto, double distancia, double horizontal, double vertical);

private:
    // A reading's failure: in remote mode its text goes to the status line,
    // otherwise to an error box; then the pane is drawn again.
    void FalloLectura(const char* texto);
    void TextosVacios();
    // The view bound to the pane, the pane filled with its background; 0
    // without the pane.
    int PrepararPanel(VistaDibujo& vista);
    void HabilitarCotaManual(int manual);
    void CargarBitmaps();

    SeccionReplanteo_t datos;
    double toleranciaTransversal = 0.01;
    std::vector<Eje_t> eje;
    int numEje = 0;
    IndiceEje indiceEje;  // of `eje`, built when it is loaded
    std::vector<Ras_t> rasante;
    int numRasante = 0;
    std::vector<Per_t> peraltes;
    int numPeraltes = 0;

    double pkMedido = 0.0;
    double desplazamientoMedido = 0.0;
    int lado = LADO_DERECHO;
    SeccionSencillaCalculada_t seccion;
    double cotaComparada = SIN_VALOR;
    // Until the first "Medir" the pane stays blank.
    int primeraMedida = 1;
    // The drawing runs for a repaint.
    int enPintura = 0;

    CBitmapButton botonGrabar, botonMedir, botonCoordenadas, botonConfig;
    CString textoEstado;
    CString textoCotaEje, textoIncremento;
    int automatica = 0;

    DECLARE_MESSAGE_MAP()
};
