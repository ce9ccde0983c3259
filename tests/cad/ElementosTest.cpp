// Lines, polylines, circles and the alignment item: snap points, element
// information, extents and the alignment's chords; the point kinds'
// information; the marker moved by a live reading.
#include <cmath>
#include <cstring>

#include "EntornoCAD.h"
#include "app/EstadoEstacion.h"
#include "app/dialogs/CDialogoConEstado.h"
#include "cad/CCirculoCAD.h"
#include "cad/CEjeCAD.h"
#include "cad/CLineaCAD.h"
#include "cad/CPuntoCAD.h"
#include "data/UltimaOrientacion.h"
#include "tests/road/EjeIntegrado.h"

using namespace prueba_cad;
using ostrel::testing::Fila;

namespace {

// The window keeps the view it was made with. Tests that compare with pixels let a redraw frame
// their items first, and the others work on world coordinates.
class Elementos : public PruebaCAD {
protected:
    VentanaPrueba ventana{240, 240};
};

// The snap point takes its height from the line, not from the place chosen: at x = 4 of 10 the
// height is 5 x 4 / 10 = 2. A foot outside the segment gives the nearer end, with that end's own
// height.
TEST_F(Elementos, LineSnapsToTheFootOnItOrToTheNearerEnd)
{
    CLineaCAD linea(Punto3D{0, 0, 0}, Punto3D{10, 0, 5});
    const struct {
        Punto3D elegido, esperado;
        const char* por;
    } casos[] = {
        {{4, 3, 0}, {4, 0, 2}, "the foot lies on the segment and is nearest"},
        {{12, 1, 0}, {10, 0, 5}, "the foot lies beyond: the second end"},
        {{-1, 8, 0}, {0, 0, 0}, "the first end"},
    };
    for (const auto& c : casos) {
        Punto3D p;
        ASSERT_EQ(linea.PuntoReferencia(&p, c.elegido, &ventana), 1);
        EXPECT_NEAR(p.x, c.esperado.x, 1e-9) << c.por;
        EXPECT_NEAR(p.y, c.esperado.y, 1e-9) << c.por;
        EXPECT_NEAR(p.z, c.esperado.z, 1e-9) << c.por;
    }
    InfoElementoCAD info;
    // In the information, tipo is the index of the nearer end in detalle, and x is that end's
    // coordinate.
    linea.Info(&info, Punto3D{3, 1, 0}, &ventana);
    EXPECT_EQ(info.tipo, 0);
    EXPECT_EQ(info.detalle.NumElementos(), 2);
    EXPECT_EQ(info.x, 0);
    linea.Info(&info, Punto3D{5, 1, 0}, &ventana);
    EXPECT_EQ(info.tipo, 1) << "equally near: the second end";
    EXPECT_EQ(info.x, 10);
    EXPECT_NE(std::strstr(info.texto, "10.000"), nullptr) << info.texto;
}

// The nearest segment decides the snap point, and the information lists the vertices starting at
// the end nearer to the place chosen.
TEST_F(Elementos, PolylineSnapAndInformationNumberedFromTheNearerEnd)
{
    CPolilineaCAD p;
    for (const Punto3D& v : {Punto3D{0, 0, 1}, Punto3D{10, 0, 2}, Punto3D{10, 10, 3}})
        p.AnadirVertice(v, &ventana);
    EXPECT_EQ(p.Extension(), RectanguloEnvolvente(0, 0, 10, 10));
    Punto3D s;
    // From (9, 5) the second segment is 1 m away and the first one 5 m, so the foot falls on x =
    // 10.
    ASSERT_EQ(p.PuntoReferencia(&s, Punto3D{9, 5, 0}, &ventana), 1);
    EXPECT_NEAR(s.x, 10, 1e-9);
    EXPECT_NEAR(s.y, 5, 1e-9);

    InfoElementoCAD info;
    p.Info(&info, Punto3D{0, 1, 0}, &ventana);
    ASSERT_EQ(info.detalle.NumElementos(), 3);
    EXPECT_EQ(info.tipo, 0);
    EXPECT_EQ(info.detalle[0].x, 0) << "walked from the first vertex";
    // The two sides are 10 m each in plan. Measured along the slope, with heights 1, 2 and 3, they
    // would add up to 20.100, so the length shown is the plan length.
    EXPECT_NE(std::strstr(info.texto, "20.000"), nullptr) << info.texto;
    // The list is now turned round, so tipo is still 0 although the nearest vertex is the last one
    // added.
    p.Info(&info, Punto3D{10, 9, 0}, &ventana);
    EXPECT_EQ(info.tipo, 0);
    EXPECT_EQ(info.detalle[0].y, 10) << "walked from the last vertex";
    EXPECT_EQ(info.y, 10);

    CPolilineaCAD vacia;
    EXPECT_EQ(vacia.PuntoReferencia(&s, Punto3D{}, &ventana), 0);
}

// The window stores the vertices of all polylines in one sequence, here a, a, b, a, and a polyline
// knows its own as a range. The range of a starts at 0 and has three places, so its last one is
// the vertex of b at (50, 50).
TEST_F(Elementos, InterleavedVerticesEndUpInTheFirstPolylinesRange)
{
    CPolilineaCAD a, b;
    a.AnadirVertice(Punto3D{0, 0, 0}, &ventana);
    a.AnadirVertice(Punto3D{1, 0, 0}, &ventana);
    b.AnadirVertice(Punto3D{50, 50, 0}, &ventana);
    a.AnadirVertice(Punto3D{2, 0, 0}, &ventana);
    EXPECT_EQ(a.NumVertices(), 3);
    Coord_t ultimo;
    ventana.Vertice(&ultimo, a.UltimoVertice());
    EXPECT_EQ(ultimo.x, 50) << "a's range holds b's vertex, not its own third: callers must not interleave";
    EXPECT_EQ(a.Numero(), 0);
    EXPECT_EQ(b.Numero(), 1);
}

// A negative radius loses its sign, and the extents follow the new radius: 100 - 5 and 100 + 5,
// 200 - 5 and 200 + 5. A circle offers no snap point and leaves the information empty, with tipo
// -1 and the coordinate not set.
TEST_F(Elementos, CircleRadiusAndExtents)
{
    CCirculoCAD c(Punto3D{100, 200, 0}, 1);
    c.FijarRadio(-5);
    EXPECT_EQ(c.Radio(), 5);
    EXPECT_EQ(c.Extension(), RectanguloEnvolvente(95, 195, 105, 205));
    InfoElementoCAD info;
    c.Info(&info, Punto3D{}, &ventana);
    EXPECT_STREQ(info.texto, "");
    EXPECT_EQ(info.tipo, -1);
    EXPECT_EQ(info.x, COORDENADA_NO_FIJADA);
    Punto3D p;
    EXPECT_EQ(c.PuntoReferencia(&p, Punto3D{}, &ventana), 0);
}

TEST_F(Elementos, PointInformation)
{
    CPuntoCAD p(Punto3D{1, 2, 3}, "P5", "EJE");
    InfoElementoCAD info;
    p.Info(&info, Punto3D{}, &ventana);
    EXPECT_STREQ(info.texto, "Punto: P5\nX: 1.000\nY: 2.000\nZ: 3.000\nCódigo: EJE");
    ASSERT_EQ(info.detalle.NumElementos(), 1);
    EXPECT_STREQ(info.detalle[0].etiqueta, "P5");
    EXPECT_STREQ(info.detalle[0].valor, "EJE");
    EXPECT_EQ(info.tipo, 0);
    // 300 characters are more than the text holds. The result must fill it except for one place,
    // which the closing zero takes.
    const std::string largo(300, 'C');
    p.FijarCodigo(largo.c_str());
    p.Info(&info, Punto3D{}, &ventana);
    EXPECT_EQ(std::strlen(info.texto), LONGITUD_TEXTO_INFO - 1u) << "a long code is cut";
}

Vector<VerticeEje_t> Tabla(std::initializer_list<Eje_t> filas)
{
    Vector<VerticeEje_t> v(128);
    for (const Eje_t& f : filas)
        v.Anadir(f);
    return v;
}

TEST(PuntoEnPkEje, PointsOfStraightsArcsAndClothoids)
{
    // The length of a quarter circle of radius 100, about 157.08 m. The arc cases ask for a point
    // 1 mm before its end, which is why their tolerance is 1e-3. The vertex case joins azimuths
    // 390 and 10, whose mean across north is 0 and not the plain average of 200.
    const double cuarto = 100 * PI / 2;
    const struct {
        Vector<VerticeEje_t> tabla;
        double pk, desplazamiento;
        int resultado;
        double x, y, azimut, tolerancia;
        const char* por;
    } casos[] = {
        {Tabla({Fila(0, 0, 0, 0, 100), Fila(0, 50, 50, 0, 100)}), 20, 0, 1, 20, 0, 100, 1e-9, "straight"},
        {Tabla({Fila(0, 0, 0, 0, 100), Fila(0, 50, 50, 0, 100)}), 20, 2, 1, 20, -2, 0, 1e-9,
         "offset right; the azimuth points back to the axis"},
        {Tabla({Fila(1, 0, 0, 0, 0, 0, 100), Fila(0, cuarto, 100, 100, 100)}), cuarto - 0.001, 0, 1, 100, 100, 100,
         1e-3, "right-hand arc"},
        {Tabla({Fila(1, 0, 0, 0, 0, 0, -100), Fila(0, cuarto, -100, 100, 300)}), cuarto - 0.001, 0, 1, -100, 100, 300,
         1e-3, "left-hand arc"},
        {Tabla({Fila(0, 0, 0, 0, 390), Fila(0, 10, 1, 1, 10), Fila(0, 20, 2, 2, 10)}), 10.0001, 0, 1, 1, 1, 0, 1e-9,
         "at a vertex between straights: the mean azimuth"},
        {Tabla({Fila(0, 0, 0, 0, 100), Fila(0, 50, 50, 0, 100)}), 50.5, 0, 0, 0, 0, 0, 0, "beyond the last vertex"},
        {Tabla({Fila(2, 0, 0, 0, 0, 100, 200), Fila(1, 50, 2.0810, 49.9219, 7.9577, 0, 200)}), 40, 0, 1, 1.0662,
         39.9744, 5.0930, 1e-4, "a clothoid 40 m out of a straight"},
        {Tabla({Fila(2, 0, 0, 0, 0, 100, 200), Fila(1, 50, 2.0810, 49.9219, 7.9577, 0, 200)}), 0, 0, 1, 0, 0, 0, 1e-12,
         "the clothoid's start vertex"},
    };
    // Each case is copied because the query writes missing lengths into the table it is given, and
    // the cases are constant.
    for (auto c : casos) {
        Punto3D p;
        double az = -1, radio;
        ASSERT_EQ(PuntoEnPkEje(c.tabla, c.pk, c.desplazamiento, &p, &az, &radio), c.resultado) << c.por;
        // When the chainage is beyond the table, only the result 0 is checked and the outputs are
        // not read.
        if (!c.resultado)
            continue;
        EXPECT_NEAR(p.x, c.x, c.tolerancia) << c.por;
        EXPECT_NEAR(p.y, c.y, c.tolerancia) << c.por;
        EXPECT_NEAR(az, c.azimut, c.tolerancia) << c.por;
    }
    Vector<VerticeEje_t> t = Tabla({Fila(0, 0, 0, 0, 100), Fila(0, 50, 50, 0, 100)});
    Punto3D p;
    double az, radio;
    PuntoEnPkEje(t, 10, 0, &p, &az, &radio);
    // The length is the difference in chainage to the next vertex, 50 - 0, and it stays in the
    // caller's table.
    EXPECT_EQ(t[0].longitud, 50) << "missing lengths are filled by the first query";
}

// The step is three pixels' worth of metres: 160 m over 240 pixels gives 3 x 160 / 240 = 2. For 50
// m it would be 0.625, so the minimum of 1 applies. The third case shows that the range counts,
// not where it starts: 480 m over 480 pixels gives 3.
TEST(CEjeCAD, ChordsOfThreePixelsNeverShorterThanOneMetre)
{
    EXPECT_DOUBLE_EQ(PasoMuestreoEje(0, 160, 240), 2.0);
    EXPECT_DOUBLE_EQ(PasoMuestreoEje(0, 50, 240), 1.0);
    EXPECT_DOUBLE_EQ(PasoMuestreoEje(1000, 1480, 480), 3.0);
}

// Checked both ways: each red pixel must lie close to the alignment, and along the arc the
// alignment must have painted pixels near it. Either check alone would accept a drawing with gaps
// or one with stray lines.
TEST_F(Elementos, AlignmentIsDrawnAlongItsCurves)
{
    // A right-hand quarter circle of radius 100 from (0, 0) heading north,
    // then a straight east to (200, 100).
    const double cuarto = 100 * PI / 2;
    auto* eje = new CEjeCAD;
    eje->AnadirVertice(Punto3D{0, 0, 0}, &ventana, 1, 0, 0, 0, 0, 0, 0, 100, 0);
    eje->AnadirVertice(Punto3D{100, 100, 0}, &ventana, 0, cuarto, 100, 100, 0, 100, 0, 0, 0);
    eje->AnadirVertice(Punto3D{200, 100, 0}, &ventana, 0, cuarto + 100, 200, 100, 0, 100, 0, 0, 0);
    eje->FijarColor(ROJO);
    ventana.AnadirElemento(LeeMensaje(0, 4, 142), eje);
    ventana.Redibujar();

    CDC* dc = ventana.DCDibujo();
    // The size of a pixel in metres, so that the tolerance follows whatever scale the redraw has
    // chosen.
    const double pixel = 1.0 / ventana.Escala();
    int pintados = 0;
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 240; x++) {
            if (dc->GetPixel(x, y) != ROJO)
                continue;
            pintados++;
            Punto3D w;
            // Half a pixel is added to measure from the pixel's centre and not from its corner.
            ventana.PantallaAMundo(&w, Punto3D{x + 0.5, y + 0.5, 0});
            // The arc's centre is (100, 0), so a pixel's distance from the arc is how far its
            // distance to that centre differs from 100.
            const double alArco = std::fabs(std::hypot(w.x - 100, w.y) - 100);
            // The straight runs along y = 100 from x = 100. A pixel to the west of that start has
            // the missing metres added.
            const double aLaRecta = std::fabs(w.y - 100) + std::max(0.0, 100 - w.x);
            EXPECT_LT(std::min(alArco, aLaRecta), 1.5 * pixel) << "pixel " << x << "," << y << " off the alignment";
        }
    // Without a minimum number of pixels an empty drawing would pass the loop above.
    EXPECT_GT(pintados, 200);
    // Every 5 m of the arc has a drawn pixel within one pixel of it.
    for (double pk = 0; pk < cuarto; pk += 5) {
        // Chainage over radius is the angle turned, in radians. At 0 the point is (0, 0), and at a
        // quarter turn it is (100, 100).
        const double a = pk / 100;
        Punto3D enPantalla;
        ventana.MundoAPantalla(&enPantalla, Punto3D{100 - 100 * std::cos(a), 100 * std::sin(a), 0});
        const CPoint c = APuntoPantalla(enPantalla);
        EXPECT_GT(PixelesPintados(dc, c.x - 1, c.y - 1, c.x + 2, c.y + 2), 0) << "chainage " << pk;
    }
}

// The marker's place is worked out from the stored station and the reading. The middle argument is
// the horizontal angle in gon, 100 for east and 0 for north. With no correction and a scale factor
// of 1, the reading lands 100 m from (1000, 2000).
TEST_F(Elementos, ALiveReadingMovesTheMarkerFromTheLastOrientation)
{
    ventana.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{0, 0, 0}));
    ventana.AnadirElemento(CapaPuntos(), new CPtCAD(Punto3D{10, 10, 0}));
    ventana.Redibujar();
    ventana.FijarObjetoMovil(0);
    // With following on, the view centres on the marker, so the tests can read its place from the
    // centre of the view.
    ventana.FijarSeguimiento(true);
    PuntoUltimaOrientacion = {1000, 2000, 50};
    AlturaAparatoUltimaOrientacion = 1.5;
    CorreccionUltimaOrientacion = 0;
    FactorEscala = 1;
    UltimaOrientacionValida = 1;
    EstacionEstablecida = 0;
    CDialogoConEstado dialogo;
    CADLecturaActual = &ventana;
    dialogo.MoverMarcadorLectura(100, 100, 100);
    // The centre is still that of the two points, (0, 0) and (10, 10).
    EXPECT_NEAR(ventana.VentanaVista().Centro().x, 5, 1e-9) << "no station set up: nothing moves";
    EstacionEstablecida = 1;
    dialogo.MoverMarcadorLectura(100, 100, 100);
    EXPECT_NEAR(ventana.VentanaVista().Centro().x, 1100, 1e-6) << "100 m east of the station, followed";
    EXPECT_NEAR(ventana.VentanaVista().Centro().y, 2000, 1e-6);
    EXPECT_TRUE(ventana.ObjetoMovilVisible());
    // An orientation that did not stand: the marker goes instead of standing
    // where the last correction would put the rod, and comes back with one
    // that stands.
    EstacionOrientada = 0;
    // This flag and EstacionOrientada are changed together, while the station itself stays set up.
    // The marker is hidden because of the orientation alone.
    OrientacionNoConfirmada = 1;
    dialogo.MoverMarcadorLectura(100, 0, 100);
    EXPECT_FALSE(ventana.ObjetoMovilVisible());
    EXPECT_NEAR(ventana.VentanaVista().Centro().x, 1100, 1e-6) << "not followed north";
    EstacionOrientada = 1;
    OrientacionNoConfirmada = 0;
    dialogo.MoverMarcadorLectura(100, 0, 100);
    EXPECT_TRUE(ventana.ObjetoMovilVisible());
    EXPECT_NEAR(ventana.VentanaVista().Centro().y, 2100, 1e-6) << "100 m north, followed";
    CADLecturaActual = nullptr;
    dialogo.MoverMarcadorLectura(100, 0, 100);
    // The centre is where the previous reading left it, x = 1000.
    EXPECT_NEAR(ventana.VentanaVista().Centro().x, 1000, 1e-6) << "no drawing window open";
    // These are globals shared with other tests, so the station flags are put back to 0.
    EstacionEstablecida = 0;
    EstacionOrientada = 0;
    UltimaOrientacionValida = 0;
}

// Samples from the whole table: plain colours, greys, tints and dark shades. The values are
// compared exactly, and 250 and 254 belong to the run of greys at its end.
TEST(ColoresACI, IndicesAndTheirColours)
{
    const struct {
        int indice;
        COLORREF color;
    } casos[] = {{1, RGB(255, 0, 0)},     {5, RGB(0, 0, 255)},       {8, RGB(65, 65, 65)},
                 {9, RGB(128, 128, 128)}, {11, RGB(255, 170, 170)},  {22, RGB(189, 46, 0)},
                 {61, RGB(234, 255, 170)}, {140, RGB(0, 191, 255)},  {181, RGB(191, 170, 255)},
                 {249, RGB(79, 53, 59)},  {250, RGB(51, 51, 51)},    {254, RGB(190, 190, 190)}};
    for (const auto& c : casos)
        EXPECT_EQ(ColorTablaACI(c.indice), c.color) << c.indice;
}

} // namespace
