// Measuring in the drawing window: points taken by touch and snapped to
// elements, and the coordinates, distance with azimuth, and area with the
// closed figure's perimeter, each checked against values worked out by hand.
#include <string>
#include <vector>

#include "EntornoCAD.h"
#include "app/Unidades.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CLineaCAD.h"
#include "cad/CPuntoCAD.h"
#include "tests/app/MessageBoxRecorder.h"

using namespace prueba_cad;

namespace {

// Each test touches pixels of a small window that the fixture has put in measuring mode, and runs
// the menu options by calling their static callbacks directly. A touch adds a point to the list
// read back through NumPuntosMedidos and PuntoMedido, and draws it on a measuring layer whose
// existence is checked separately. Calculating reports through a message box, which the recorder
// catches, and then empties the list and removes the layer. Until a test adds something else, the
// fixture's point P9 is the one element there is to snap to.
constexpr UINT PULSADO_MEDICION = BOTON_IZQUIERDO_PULSADO;

// 200 x 150 pixels over the world box (0, 0)-(20, 15), ten pixels a metre.
class Medicion : public PruebaCAD {
protected:
    Medicion()
    {
        // The angle unit is a global, set here before anything is measured; the azimuth of the
        // two-point case is expected in gon.
        UnidadAngulos = 1;
        v.AnadirElemento(CapaPuntos(), new CPuntoCAD(Punto3D{15, 10, 0}, "P9"));
        v.FijarVentana(RectanguloEnvolvente(0, 0, 20, 15));
        v.FijarEscala(10.0);
        v.Redibujar();
        v.FijarModo(MODO_MEDIR);
    }

    // The pixel of a world point of this view.
    void Tocar(double x, double y)
    {
        // Screen y grows downwards, so it is taken from the window's 150 pixels: (5, 5) becomes
        // pixel (50, 100). This holds while the scale stays at ten pixels a metre and no menu
        // strip pushes the drawing down.
        v.ReenviarBotonPulsado(PULSADO_MEDICION, static_cast<int>(x * 10), static_cast<int>(150 - y * 10));
    }
    // Answers 1 while the measuring layer exists and 0 once it is gone; it does not count
    // elements, so two measured points still give 1.
    int ElementosMedicion() { return CuentaCapa(LeeMensaje(1, 9, 107)); }
    int CuentaCapa(const char* nombre)
    {
        CListaCapas copia;
        v.CopiarCapas(&copia);
        return copia.BuscarCapa(nombre) >= 0 ? 1 : 0;
    }

    ostrel::testing::MessageBoxRecorder cuadros;
    VentanaPrueba v{200, 150};
};

TEST_F(Medicion, ThreeMeasurementsGiveTheWorkedValues)
{
    // No point here is within ten pixels of P9, so all are measured as touched; the nearest, (12,
    // 12), is about 36 pixels away. The azimuth counts from north, hence 3 east over 4 north, and
    // the square's sides add up as 10 + 5 + 5 + 10 + 10.
    const struct {
        const char* por;
        std::vector<Punto3D> puntos;
        std::string texto;
    } casos[] = {
        {"one point: its coordinates", {{3, 4, 0}}, "X : 3.000\n\nY : 4.000"},
        {"two points: distance and azimuth (atan 3/4 = 40.9666 gon)",
         {{1, 1, 0}, {4, 5, 0}},
         "Distancia : 5.000 m\n\nAzimut : 40.9666"},
        {"three points: area 6, perimeter 12 with the closing side of 5",
         {{1, 1, 0}, {4, 1, 0}, {4, 5, 0}},
         "Superficie : 6.000 m\xB2\n\nPer\xEDmetro : 12.000 m"},
        {"five points, a 10 m square with a point on a side: perimeter 40 as the area dialog's",
         {{2, 2, 0}, {12, 2, 0}, {12, 7, 0}, {12, 12, 0}, {2, 12, 0}},
         "Superficie : 100.000 m\xB2\n\nPer\xEDmetro : 40.000 m"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        // One recorder serves all the cases, so it is emptied for the count of one box to refer to
        // this case alone.
        cuadros.shown.clear();
        for (const Punto3D& p : c.puntos)
            Tocar(p.x, p.y);
        ASSERT_EQ(v.NumPuntosMedidos(), static_cast<int>(c.puntos.size()));
        CBrenzCAD::MenuCalcularMedicion(&v, 0);
        ASSERT_EQ(cuadros.Texts().size(), 1u);
        EXPECT_EQ(cuadros.Texts()[0], c.texto);
        EXPECT_EQ(v.NumPuntosMedidos(), 0) << "calculating starts the measurement afresh";
        EXPECT_EQ(ElementosMedicion(), 0) << "and deletes the measuring layer";
    }
}

TEST_F(Medicion, PointsSnapToElementsWithinTenPixelsAndRepeatsAreIgnored)
{
    Tocar(15.5, 10.5);
    ASSERT_EQ(v.NumPuntosMedidos(), 1);
    EXPECT_DOUBLE_EQ(v.PuntoMedido(0).x, 15.0) << "taken from P9, 7 pixels away";
    EXPECT_DOUBLE_EQ(v.PuntoMedido(0).z, 1.0);
    // The mark is looked for at P9's own pixel, not at the touched one, (155, 45).
    EXPECT_EQ(v.DCPantalla()->GetPixel(150, 50), AZUL) << "a snapped point is blue";
    Tocar(5, 5);
    ASSERT_EQ(v.NumPuntosMedidos(), 2);
    EXPECT_DOUBLE_EQ(v.PuntoMedido(1).x, 5.0) << "an empty place is taken as touched";
    EXPECT_DOUBLE_EQ(v.PuntoMedido(1).z, 0.0);
    EXPECT_EQ(v.DCPantalla()->GetPixel(50, 100), ROJO);
    Tocar(5, 5);
    EXPECT_EQ(v.NumPuntosMedidos(), 2) << "the same place again adds nothing";
    EXPECT_EQ(ElementosMedicion(), 1);
    CBrenzCAD::MenuBorrarUltimoPunto(&v, 0);
    EXPECT_EQ(v.NumPuntosMedidos(), 1);
    EXPECT_NE(v.DCPantalla()->GetPixel(50, 100), ROJO) << "the last point is gone from the drawing";
    EXPECT_EQ(v.DCPantalla()->GetPixel(150, 50), AZUL);
    EXPECT_TRUE(cuadros.shown.empty());
}

TEST_F(Medicion, APointWithinReachWinsOverANearerEdgeOrAxis)
{
    // A surface edge ends 3 pixels from the touch; P9 is 7 pixels away and
    // is the vertex meant.
    v.AnadirElemento(CapaCodigos(), new CLineaCAD(Punto3D{15.6, 10.2, 0}, Punto3D{19, 14, 0}));
    v.Redibujar();
    Tocar(15.5, 10.5);
    ASSERT_EQ(v.NumPuntosMedidos(), 1);
    EXPECT_DOUBLE_EQ(v.PuntoMedido(0).x, 15.0);
    EXPECT_DOUBLE_EQ(v.PuntoMedido(0).y, 10.0);
    EXPECT_DOUBLE_EQ(v.PuntoMedido(0).z, 1.0) << "marked snapped, and snapped to the point";
    // With no point within reach the edge's end is taken.
    Tocar(18.8, 13.8);
    ASSERT_EQ(v.NumPuntosMedidos(), 2);
    EXPECT_DOUBLE_EQ(v.PuntoMedido(1).x, 19.0);
    EXPECT_DOUBLE_EQ(v.PuntoMedido(1).y, 14.0);
}

TEST_F(Medicion, TheMeasureMenuReplacesTheMainMenuWhileMeasuring)
{
    v.FijarModo(MODO_DESPLAZAR);
    v.CrearMenuPrincipal();
    v.MostrarMenu();
    v.Regenerar();
    v.Redibujar();
    const int altoMenu = v.AltoMenu();
    CBrenzCAD::MenuMedir(&v, 0);
    ASSERT_EQ(v.MenuActual(), v.MenuMedir());
    EXPECT_EQ(v.Modo(), MODO_MEDIR) << "the measure option is pressed on";
    EXPECT_EQ(v.AltoMenu(), altoMenu);
    Punto3D p;
    // The conversion gives a pixel of the drawing, while the touch is given in window pixels,
    // which start at the top of the strip; hence altoMenu is added to y. The height read under the
    // main menu still serves because the measure menu keeps it.
    v.MundoAPantalla(&p, Punto3D{5, 5, 0});
    v.ReenviarBotonPulsado(PULSADO_MEDICION, static_cast<int>(p.x), static_cast<int>(p.y) + altoMenu);
    ASSERT_EQ(v.NumPuntosMedidos(), 1);
    // Zooming from the measure menu switches measuring off; the points stay.
    CBrenzCAD::MenuMedirAmpliarZoom(&v, 0);
    EXPECT_EQ(v.Modo(), MODO_DESPLAZAR);
    const MenuCAD& medir = *v.MenuMedir();
    EXPECT_FALSE(medir.Opcion(medir.BuscarOpcion(BMP_MEDIR_PUNTOS)).Pulsada());
    EXPECT_EQ(v.NumPuntosMedidos(), 1);
    EXPECT_EQ(ElementosMedicion(), 1);
    CBrenzCAD::MenuTerminarMedicion(&v, 0);
    EXPECT_EQ(v.MenuActual(), &v.MenuPrincipal());
    EXPECT_EQ(v.NumPuntosMedidos(), 0);
    EXPECT_EQ(ElementosMedicion(), 0);
}

} // namespace
