// Polylines with arc vertices: lengths and areas with arcs, bulge arcs,
// closing, reversing, densifying, duplicates, elevations along the line and
// the points at a distance, against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "common/Polilinea.h"
#include "geometria/Geometria.h"

namespace {

Polilinea Linea(std::initializer_list<VerticePolilinea> vertices)
{
    Polilinea p;
    for (const VerticePolilinea& v : vertices)
        p.Anadir(v);
    return p;
}

// The bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. It belongs to
// the segment that starts at this vertex, and a positive one runs counterclockwise.
VerticePolilinea Bulge(double x, double y, double bulge)
{
    VerticePolilinea v(x, y, 0.0);
    v.bulge = bulge;
    return v;
}

TEST(Polilinea, LengthsAndAreas)
{
    // The length takes the line as it stands, so the open square gives 30, while the area closes
    // it and gives 100 both times. Over 2 x 2 the chord is 2√2 and the radius √2, so the half
    // circle measures π√2; the quarter circle has radius 1 and measures π/2.
    const struct {
        const char* por;
        Polilinea linea;
        double longitud, area;
    } casos[] = {
        {"square of side 10, first vertex repeated",
         Linea({{0., 0., 0.}, {10., 0., 0.}, {10., 10., 0.}, {0., 10., 0.}, {0., 0., 0.}}), 40, 100},
        {"the same square of four vertices", Linea({{0., 0., 0.}, {10., 0., 0.}, {10., 10., 0.}, {0., 10., 0.}}), 30,
         100},
        {"half circle of radius 1 (area of its chord: none)", Linea({Bulge(0, 0, 1), {2., 0., 0.}}), PI, 0},
        {"half circle over the diagonal of 2 x 2", Linea({Bulge(0, 0, 1), {2., 2., 0.}}), PI * std::sqrt(2.0), 0},
        {"a clockwise quarter circle", Linea({Bulge(0, 0, -std::tan(PI / 8)), {1., 1., 0.}}), PI / 2, 0},
        {"vertices 0.00005 apart measure nothing, even with a bulge", Linea({Bulge(0, 0, 1), {0.00005, 0., 0.}}), 0, 0},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(c.linea.CalcularLongitud(), c.longitud, 1e-9) << c.por;
        EXPECT_NEAR(c.linea.CalcularArea(), c.area, 1e-9) << c.por;
    }
}

TEST(Polilinea, ArcOfABulge)
{
    Punto3D centro;
    double radio, inicio, fin;
    // Angles are bearings in gons, clockwise from north, seen from the centre (1, 0): the start
    // (0, 0) lies west of it, at 300, and the end (2, 0) east, at 100.
    CalcularArcoBulge(Bulge(0, 0, 1), VerticePolilinea(2., 0., 0.), &centro, &radio, &inicio, &fin);
    EXPECT_NEAR(centro.x, 1, 1e-12);
    EXPECT_NEAR(centro.y, 0, 1e-12);
    EXPECT_NEAR(radio, 1, 1e-12);
    EXPECT_NEAR(inicio, 300, 1e-9) << "a positive bulge from west to east bends south";
    EXPECT_NEAR(fin, 100, 1e-9);
    CalcularArcoBulge(Bulge(0, 0, 1), VerticePolilinea(2., 2., 0.), &centro, &radio, &inicio, &fin);
    EXPECT_NEAR(centro.x, 1, 1e-12);
    EXPECT_NEAR(centro.y, 1, 1e-12);
    // The sagitta is the bulge times half the chord: 0.5 * 4 / 2 = 1.
    EXPECT_NEAR(CalcularSagita(Bulge(0, 0, 0.5), VerticePolilinea(4., 0., 0.)), 1.0, 1e-12);
}

TEST(Polilinea, ClosingReversingAndDuplicates)
{
    Polilinea vacia;
    // An empty line counts as closed, which is why Cerrar has nothing to add and returns 0.
    EXPECT_EQ(vacia.EstaCerrada(), 1);
    EXPECT_EQ(vacia.Cerrar(), 0);
    Polilinea una = Linea({{1., 1., 0.}});
    EXPECT_EQ(una.Cerrar(), 0) << "one vertex counts as closed";
    Polilinea tres = Linea({{0., 0., 0.}, {5., 0., 0.}, {5., 5., 0.}});
    // Closing appends a fourth vertex and sets cerrada; a second call finds the line closed and
    // returns 0.
    EXPECT_EQ(tres.Cerrar(), 1);
    EXPECT_EQ(tres.NumElementos(), 4);
    EXPECT_EQ(tres.cerrada, 1);
    EXPECT_EQ(tres.Cerrar(), 0);

    // The arc starts at the old vertex 0. Reversed, that segment starts at the new vertex 1, so
    // its bulge moves there with the sign changed.
    Polilinea invertida = Linea({Bulge(0, 0, 0.5), {1., 0., 0.}, {2., 0., 0.}});
    invertida.Invertir();
    EXPECT_EQ(invertida.Vertice(0).x, 2);
    EXPECT_EQ(invertida.Vertice(0).bulge, 0);
    EXPECT_EQ(invertida.Vertice(1).bulge, -0.5);
    EXPECT_EQ(invertida.Vertice(2).bulge, 0.5) << "the last keeps the old first's bulge";

    Polilinea conCota = Linea({{0., 0., 5.}, {0.00005, 0., 0.}});
    conCota.EliminarDuplicados();
    ASSERT_EQ(conCota.NumElementos(), 1);
    EXPECT_EQ(conCota.Vertice(0).z, 5) << "the vertex with an elevation stays";
    // The reverse of the case above: the elevation is on the second of the pair, and it is still
    // the one kept. A z of 0 counts as no elevation.
    Polilinea segunda = Linea({{0., 0., 0.}, {0., 0., 7.}, {3., 0., 0.}});
    segunda.EliminarDuplicados();
    ASSERT_EQ(segunda.NumElementos(), 2);
    EXPECT_EQ(segunda.Vertice(0).z, 7);

    Polilinea sinRepetir;
    // The result is the index given to the new vertex, or -1 when one already in the line lies
    // within the tolerance.
    EXPECT_EQ(sinRepetir.AnadirVerticeSinRepetir(VerticePolilinea(0., 0., 0.)), 0);
    EXPECT_EQ(sinRepetir.AnadirVerticeSinRepetir(VerticePolilinea(1., 0., 0.)), 1);
    EXPECT_EQ(sinRepetir.AnadirVerticeSinRepetir(VerticePolilinea(0.00005, 0., 0.)), -1) << "the one before the last";
    EXPECT_EQ(sinRepetir.VerticeMasCercano(VerticePolilinea(0.5, 0., 0.)), 0) << "a tie gives the lower index";
    EXPECT_EQ(vacia.VerticeMasCercano(VerticePolilinea(0.5, 0., 0.)), -1);
}

TEST(Polilinea, DensifyingAddsVerticesAlongStraightsOnly)
{
    const struct {
        Polilinea linea;
        int anadidos;
        const char* por;
    } casos[] = {
        {Linea({{0., 0., 0.}, {3., 0., 0.}}), 2, "length 3: at 1 and 2"},
        {Linea({{0., 0., 0.}, {3.0001, 0., 0.}}), 3, "length 3.0001: at 1, 2 and 3"},
        {Linea({Bulge(0, 0, 1), {3., 0., 0.}}), 0, "an arc keeps its bulge, no vertices"},
    };
    // Copied by value because Densificar changes the line and the table is const.
    for (auto c : casos)
        EXPECT_EQ(c.linea.Densificar(1.0), c.anadidos) << c.por;

    Polilinea larga = Linea({{0., 0., 10.}, {25., 0., 20.}});
    Vector<Polilinea> tramos(128);
    // Splitting also densifies larga itself, as its count of 4 shows. At 10 of 25 the elevation is
    // 10 + 10 * 10 / 25 = 14.
    larga.DividirEnTramos(10.0, tramos);
    ASSERT_EQ(tramos.NumElementos(), 1);
    EXPECT_EQ(tramos[0].NumElementos(), 4) << "start, 10, 20, end";
    EXPECT_NEAR(tramos[0].Vertice(1).z, 14, 1e-9) << "elevations interpolated along the piece";
    EXPECT_EQ(larga.NumElementos(), 4) << "the line keeps its end vertex";
}

TEST(Polilinea, ElevationsInterpolatedAlongTheLine)
{
    // Chords 1, 1, 2: vertex 1 from 0 and 3 (L 4, D 1), vertex 2 from 1 and 3 (L 3, D 1).
    Polilinea p = Linea({{0., 0., 10.}, {1., 0., 0.}, {2., 0., 0.}, {4., 0., 20.}});
    // Vertices with z 0 are the ones filled, in order, and a filled one serves the next: 10 + 10 *
    // 1 / 4 = 12.5, then 12.5 + 7.5 * 1 / 3 = 15.
    p.InterpolarCotas(0.0);
    EXPECT_NEAR(p.Vertice(1).z, 12.5, 1e-12);
    EXPECT_NEAR(p.Vertice(2).z, 15.0, 1e-12);

    Polilinea extrapolada = Linea({{0., 0., 10.}, {1., 0., 12.}, {2., 0., 0.}});
    // No elevation follows the last vertex, so the slope before it is carried on: 2 up per unit
    // gives 14.
    extrapolada.InterpolarCotas(0.0);
    EXPECT_NEAR(extrapolada.Vertice(2).z, 14.0, 1e-12) << "from the two vertices before";
}

TEST(Polilinea, PointAtADistance)
{
    Polilinea p = Linea({{0., 0., 0.}, {10., 0., 10.}, {10., 10., 20.}});
    VerticePolilinea v;
    // The first segment takes 10 of the 15; the other 5 lie halfway up the second, so z is halfway
    // from 10 to 20.
    ASSERT_EQ(p.PuntoADistancia(15.0, &v), 1);
    EXPECT_NEAR(v.x, 10, 1e-12);
    EXPECT_NEAR(v.y, 5, 1e-12);
    EXPECT_NEAR(v.z, 15, 1e-12);
    EXPECT_EQ(p.PuntoADistancia(20.5, &v), 0) << "beyond the line";
    // Distance 4 falls on the first segment, so the new vertex becomes index 1 and the later ones
    // move up.
    p.InsertarVerticeADistancia(4.0);
    ASSERT_EQ(p.NumElementos(), 4);
    EXPECT_NEAR(p.Vertice(1).x, 4, 1e-12);
}

TEST(Polilinea, CoarseWindowTest)
{
    // The line has no vertices at all, so the extent fields alone decide. The window is given by
    // its top left and bottom right corners.
    Polilinea p;
    EXPECT_TRUE(p.EsVisibleEnVentana(Punto3D{0, 10, 0}, Punto3D{10, 0, 0})) << "no extent: always";
    p.extensionMinima = Punto3D{5, 5, 0};
    p.extensionMaxima = Punto3D{20, 20, 0};
    EXPECT_TRUE(p.EsVisibleEnVentana(Punto3D{0, 10, 0}, Punto3D{10, 0, 0})) << "its minimum corner inside";
    EXPECT_TRUE(p.EsVisibleEnVentana(Punto3D{6, 8, 0}, Punto3D{8, 6, 0})) << "the window inside it";
    EXPECT_FALSE(p.EsVisibleEnVentana(Punto3D{30, 40, 0}, Punto3D{40, 30, 0}));
}

} // namespace
