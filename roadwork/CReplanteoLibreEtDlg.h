#pragma once
// "Sección Sencilla": the side slopes of a simple road section staked out.
// Each reading of the rod gives its chainage and offset on the alignment;
// the simple section is built at that chainage, the slope of the rod's side
// is followed to where it meets the rod's elevation, and the dialog shows
// the chainage, the guidance towards that offset and the rod's elevation
// with its level difference. The section and the rod are drawn; a staked
// point is recorded in the results file. The data entry hands the section
// over with FijarSeccion and loads the project's data with CargarDatos.
// In remote mode, or with an instrument that tracks, the poller's readings
// are taken too.
#include <vector>

#include "data/FicheroEje.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroRasante.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"
#include "roadwork/CReplanteoSeccionEt.h"
#include "roadwork/DatosSeccionSencilla.h"
#include "roadwork/SeccionSencillaReplanteo.h"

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

class CReplanteoLibreEtDlg : public CReplanteoSeccionEt {
public:
    explicit CReplanteoLibreEtDlg(CWnd* padre = nullptr);

    void FijarSeccion(const SeccionReplanteo_t& datos);
    int CargarDatos();

    BOOL OnInitDialog() override;

    void Grabar();
    void CambiarCotaAutomatica();
    void MedirCotaEje();
    void FijarCotaManual();

    void ProcesarLectura(double distancia, double horizontal, double vertical) override;
    int CalcularSeccion(char* mensaje);
    void DibujarSeccion();
    int LeerCota(int n, double* incremento, double* cota);

    const SeccionReplanteo_t& Seccion() const { return datos; }
    const SeccionSencillaCalculada_t& SeccionCalculada() const { return seccion; }
    // The design elevation the last reading was compared with (none: no value).
    double CotaComparada() const { return cotaComparada; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void LecturaFallida() override { DibujarSeccion(); }
    void RedibujarSeccion() override { DibujarSeccion(); }
    void OlvidarGuia() override;
    void TextosVacios();
    void HabilitarCotaManual(int manual);

    SeccionReplanteo_t datos;
    double toleranciaTransversal = 0.01;
    std::vector<Per_t> peraltes;
    int numPeraltes = 0;

    int lado = LADO_DERECHO;
    SeccionSencillaCalculada_t seccion;
    double cotaComparada = SIN_VALOR_REPLANTEO;
    int automatica = 0;
    CString textoCotaEje, textoIncremento;

    DECLARE_MESSAGE_MAP()
};
