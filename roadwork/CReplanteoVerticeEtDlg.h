#pragma once
// "Puntos sobre Sección": points of the ground or of the finished surface
// checked against the design cross sections. Each reading of the rod gives
// its chainage and offset on the alignment, the design elevation of the
// sections there and the cut, the fill or the mark that the rod is at level;
// the nearest section and the rod are drawn, and a checked point is recorded
// in the results file. The rod person chooses the points.
// In remote mode the poller's readings are taken too.
#include <string>
#include <vector>

#include "app/Vector.h"
#include "data/Cadena.h"
#include "data/FicheroEje.h"
#include "data/FicheroRasante.h"
#include "geometria/Punto3D.h"
#include "platform/Controls.h"
#include "roadwork/CReplanteoSeccionEt.h"
#include "roadwork/PuntoSeccion.h"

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

class CReplanteoVerticeEtDlg : public CReplanteoSeccionEt {
public:
    explicit CReplanteoVerticeEtDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    void Grabar();
    void CambiarTransversal();

    int CargarDatos();
    void ProcesarLectura(double distancia, double horizontal, double vertical) override;
    int DibujarSeccion();
    void LimpiarVista();

    double CotaProyecto() const { return cotaProyecto; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void LecturaFallida() override { LimpiarVista(); }
    void RedibujarSeccion() override { DibujarSeccion(); }
    void OlvidarGuia() override;
    void TextosVacios();

    Vector<Cadena_t> ficheros{128};
    double toleranciaNivel = TOLERANCIA_NIVEL_SECCION;
    double cotaProyecto = SIN_VALOR_REPLANTEO;
    int pedirDescripcion = 0;
    CComboBox listaFicheros;

    DECLARE_MESSAGE_MAP()
};
