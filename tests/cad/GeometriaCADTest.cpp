// The geometry kit of the drawing window and its view history.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "cad/GeometriaCAD.h"
#include "cad/HistorialVistas.h"

namespace {

// Checks plane geometry and the view history against literal numbers, with no window open and no
// state shared between tests. Boxes, pixel conversion, segment cutting, angles, line crossings and
// circles are called directly and compared with results worked out by hand. The polyline tests
// build a vertex array with Polilinea, let DensificarArcosPolilinea change the polyline in place,
// read its vertices back and then free the array themselves. The history tests push views and pop
// them, newest first.
TEST(RectanguloEnvolvente, TwoPointsSortPerAxisOtherSettersStoreAsGiven)
{
    const RectanguloEnvolvente a(Punto3D{5, -1, 7}, Punto3D{2, 3, 9});
    EXPECT_EQ(a.XMin(), 2);
    EXPECT_EQ(a.YMin(), -1);
    EXPECT_EQ(a.XMax(), 5);
    EXPECT_EQ(a.YMax(), 3);
    EXPECT_EQ(a.EsquinaMinima().z, 7) << "the minimum corner keeps the first point's z";
    EXPECT_EQ(a.EsquinaMaxima().z, 9);

    // The four numbers are minimum x, minimum y, maximum x, maximum y. With 5 and 2 swapped the
    // width is 2 - 5 = -3, and no x is both at least 5 and at most 2, so Contiene fails for x = 3.
    const RectanguloEnvolvente b(5, 0, 2, 10);
    EXPECT_EQ(b.XMin(), 5) << "four numbers are stored unsorted";
    EXPECT_EQ(b.Ancho(), -3);
    EXPECT_FALSE(b.Contiene(Punto3D{3, 5, 0})) << "an unsorted box contains nothing";
}

TEST(RectanguloEnvolvente, SolapaIsAGenerousVisibilityTest)
{
    // A true result does not prove that the boxes meet: {-5, 20, 15, 30} lies wholly above y = 10
    // and still passes because it spans the view in x. Callers may use the test to skip boxes, not
    // to establish contact.
    const RectanguloEnvolvente vista(0, 0, 10, 10);
    struct Caso {
        RectanguloEnvolvente caja;
        bool visible;
        const char* por;
    } casos[] = {
        {{2, 2, 3, 3}, true, "inside"},
        {{-5, -5, 1, 1}, true, "minimum corner outside, maximum inside"},
        {{-5, 20, 15, 30}, true, "wider than the view though wholly above it"},
        {{20, 20, 30, 30}, false, "beside and above"},
        {{10, 10, 12, 12}, true, "touching a corner counts as inside"},
        {{11, -5, 12, 15}, true, "right of the view but taller: visible along one axis"},
        {{11, 2, 12, 8}, false, "right of the view"},
        {{-5, -5, 15, 15}, true, "around the view"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(vista.Solapa(c.caja), c.visible) << c.por;
}

TEST(RectanguloEnvolvente, CentrarEnKeepsTheSize)
{
    RectanguloEnvolvente r(0, 0, 4, 2);
    // Half the size goes to each side of the new centre: 10 - 2 and 10 + 2, 20 - 1 and 20 + 1. The
    // centre's z of 5 is not taken over.
    r.CentrarEn(Punto3D{10, 20, 5});
    EXPECT_EQ(r.XMin(), 8);
    EXPECT_EQ(r.XMax(), 12);
    EXPECT_EQ(r.YMin(), 19);
    EXPECT_EQ(r.YMax(), 21);
    EXPECT_EQ(r.EsquinaMinima().z, 0);
}

TEST(GeometriaCAD, WindowPixelsAreHeldWithinReachWhateverThePoint)
{
    // Converting a double beyond the range of int, or one that is no number, is undefined in C++,
    // so the value must be held before the cast and not after it.
    const double nan = std::nan("");
    const double m = PIXEL_MAXIMO_VENTANA;
    const struct {
        Punto3D p;
        CPoint pixel;
        const char* por;
    } casos[] = {
        {{12.9, -3.7, 0}, {12, -3}, "truncated towards zero"},
        {{2.2e117, -1e18, 0}, {static_cast<int>(m), static_cast<int>(-m)}, "beyond any screen: held"},
        {{1e300, -1e300, 0}, {static_cast<int>(m), static_cast<int>(-m)}, ""},
        {{nan, 5, 0}, {static_cast<int>(-m), 5}, "no number: far to the left"},
        {{HUGE_VAL, -HUGE_VAL, 0}, {static_cast<int>(m), static_cast<int>(-m)}, "infinite"},
    };
    for (const auto& c : casos) {
        const CPoint p = APuntoPantalla(c.p);
        EXPECT_EQ(p.x, c.pixel.x) << c.por;
        EXPECT_EQ(p.y, c.pixel.y) << c.por;
    }
}

TEST(GeometriaCAD, SegmentsAreCutToTheBoxAlongThemselves)
{
    // Cutting must move an end along the segment, not clamp each coordinate. From (0, 0) to (2^62,
    // 2^61) the slope is 1/2, so the cut at x = 100 has y = 50, where clamping would give (100,
    // 100). The segment (150, 60)-(60, 150) runs along x + y = 210 and misses the corner (100,
    // 100), whose sum is 200.
    const RectanguloEnvolvente caja(0, 0, 100, 100);
    const double nan = std::nan("");
    const struct {
        Punto3D a, b;
        bool dentro;
        Punto3D a2, b2;  // the ends after the cut
        const char* por;
    } casos[] = {
        {{10, 20, 1}, {30, 40, 2}, true, {10, 20, 1}, {30, 40, 2}, "inside: untouched"},
        {{20, 50, 0}, {1152921504606846976.0, 50, 0}, true, {20, 50, 0}, {100, 50, 0}, "to 2^60 east"},
        {{0, 0, 0}, {4611686018427387904.0, 2305843009213693952.0, 0}, true, {0, 0, 0}, {100, 50, 0},
         "a far end keeps the slope"},
        {{50, 50, 0}, {50, -1e18, 0}, true, {50, 50, 0}, {50, 0, 0}, "to -1e18 south"},
        {{-1e9, 30, 0}, {1e9, 30, 0}, true, {0, 30, 0}, {100, 30, 0}, "across, from end to end of the files' range"},
        {{2.2e117, 70, 0}, {30, 70, 0}, true, {100, 70, 0}, {30, 70, 0}, "back into the box from a far end"},
        {{-1e18, -1e18, 0}, {50, 50, 0}, true, {0, 0, 0}, {50, 50, 0}, "from a far corner"},
        {{2.2e117, 2.2e117, 0}, {1e300, 1e300, 0}, false, {}, {}, "far and beside"},
        {{150, 60, 0}, {60, 150, 0}, false, {}, {}, "past a corner, though its box overlaps"},
        {{50, 50, 0}, {nan, 50, 0}, false, {}, {}, "an end that is no number"},
        {{50, 50, 0}, {HUGE_VAL, 50, 0}, false, {}, {}, "an infinite end"},
        {{50, 150, 0}, {50, 150, 0}, false, {}, {}, "a point outside"},
    };
    for (const auto& c : casos) {
        // RecortarSegmento writes the cut ends over its arguments, so it works on copies. The ends
        // are compared only when it returns true; after a rejection their values are not relied
        // on.
        Punto3D a = c.a, b = c.b;
        ASSERT_EQ(RecortarSegmento(caja, &a, &b), c.dentro) << c.por;
        if (!c.dentro)
            continue;
        // Within a micrometre: the files' largest coordinates hold about a
        // tenth of that.
        EXPECT_NEAR(a.x, c.a2.x, 1e-6) << c.por;
        EXPECT_NEAR(a.y, c.a2.y, 1e-6) << c.por;
        EXPECT_NEAR(b.x, c.b2.x, 1e-6) << c.por;
        EXPECT_NEAR(b.y, c.b2.y, 1e-6) << c.por;
        EXPECT_EQ(a.z, c.a2.z) << c.por;
        EXPECT_EQ(b.z, c.b2.z) << c.por;
    }
}

TEST(GeometriaCAD, AnglesAndAzimuths)
{
    // A full circle is 400 gon, so -100 becomes 300 and 800 becomes 0. A value just short of the
    // full circle snaps to 0: 0.00004 short does, 0.0001 short does not.
    const struct {
        double angulo, normalizado;
    } angulos[] = {{-100, 300}, {800, 0}, {400, 0}, {399.99996, 0}, {399.9999, 399.9999}};
    for (const auto& a : angulos)
        EXPECT_DOUBLE_EQ(NormalizarAnguloGon(a.angulo), a.normalizado) << a.angulo;

    // Azimuths start at north (+y) and grow clockwise, so east is 100 and (1, -1) is 150. An
    // offset of 0.00005 on both axes counts as no distance and gives 0, not the 150 its direction
    // would have.
    const struct {
        double x, y, azimut;
    } azimuts[] = {{0, 1, 0}, {1, 0, 100}, {0, -1, 200}, {-1, 0, 300}, {1, -1, 150},
                   {-1, -1, 250}, {-1, 1, 350}, {0.00005, -0.00005, 0}};
    for (const auto& a : azimuts)
        EXPECT_NEAR(AcimutGon(Punto3D{}, Punto3D{a.x, a.y, 0}), a.azimut, 1e-9) << a.x << " " << a.y;
}

TEST(GeometriaCAD, LinesTreatNearlyVerticalOnesAsVertical)
{
    // On the true slope the line would reach y = 50 at x = 0.0025, well away from 0.0009; the
    // point is accepted because the line is taken as vertical.
    EXPECT_EQ(PuntoEnRecta(Punto3D{0, 0, 0}, Punto3D{0.0005, 10, 0}, Punto3D{0.0009, 50, 0}), 1)
        << "x values 0.0005 apart make a vertical line, tested within 0.001";
    Punto3D corte;
    EXPECT_EQ(InterseccionRectas(Punto3D{0, 0, 0}, Punto3D{0, 1, 0}, Punto3D{5, 0, 0}, Punto3D{5, 3, 0}, &corte), 0)
        << "two vertical lines are parallel";
    // The lines y = x and y = 4 - x cross at (2, 2), halfway along both segments.
    ASSERT_EQ(InterseccionSegmentos(Punto3D{0, 0, 0}, Punto3D{4, 4, 0}, Punto3D{0, 4, 0}, Punto3D{4, 0, 0}, 1, 1,
                                    &corte),
              1);
    EXPECT_NEAR(corte.x, 2, 1e-9);
    EXPECT_NEAR(corte.y, 2, 1e-9);
    // Segment a now stops at (1, 1), half way to the crossing. The first flag is enough to reject
    // it, even with the second one at 0.
    EXPECT_EQ(InterseccionSegmentos(Punto3D{0, 0, 0}, Punto3D{1, 1, 0}, Punto3D{0, 4, 0}, Punto3D{4, 0, 0}, 1, 0,
                                    &corte),
              0)
        << "the crossing (2, 2) lies beyond segment a";
}

TEST(GeometriaCAD, BulgeOfAHalfCircle)
{
    // A bulge is the tangent of a quarter of the arc's angle, so 1 and -1 are half circles on
    // opposite sides of the chord. Both give the same centre, radius and end azimuths here; which
    // side the arc takes must still be read from the bulge's sign.
    for (double bulge : {1.0, -1.0}) {
        Punto3D centro;
        double radio, a1, a2;
        ArcoBulge(VerticeDXF_t{0, 0, 0, bulge}, VerticeDXF_t{2, 0, 0, 0}, &centro, &radio, &a1, &a2);
        EXPECT_NEAR(centro.x, 1, 1e-9);
        EXPECT_NEAR(centro.y, 0, 1e-9);
        EXPECT_NEAR(radio, 1, 1e-9);
        EXPECT_NEAR(a1, 300, 1e-9) << "from the centre towards the start";
        EXPECT_NEAR(a2, 100, 1e-9);
    }
}

// Fills a zeroed polyline with a copy of the vertices, given as x, y, z, bulge. Count and capacity
// are equal, so there is no spare room and densifying an arc cannot fit new points in the array as
// given. The caller owns the array and releases it with std::free.
PolilineaDXF_t Polilinea(std::initializer_list<VerticeDXF_t> vertices)
{
    PolilineaDXF_t p{};
    p.numVertices = p.capacidad = static_cast<int>(vertices.size());
    p.vertices = static_cast<VerticeDXF_t*>(ReservarMemoria(vertices.size(), sizeof(VerticeDXF_t)));
    int i = 0;
    for (const VerticeDXF_t& v : vertices)
        p.vertices[i++] = v;
    return p;
}

TEST(GeometriaCAD, DensifyingArcsKeepsStraightsAndShortArcs)
{
    // A bulge describes the stretch that starts at its vertex, so the 0.5 on the last vertex of
    // this open line describes nothing.
    PolilineaDXF_t recta = Polilinea({{0, 0, 1, 0}, {10, 0, 2, 0.5}});
    recta.vertices[0].bulge = 0;
    ASSERT_EQ(DensificarArcosPolilinea(&recta), 1);
    ASSERT_EQ(recta.numVertices, 2);
    EXPECT_EQ(recta.vertices[1].x, 10);
    EXPECT_EQ(recta.vertices[1].bulge, 0) << "the last vertex loses its bulge";
    std::free(recta.vertices);

    PolilineaDXF_t corto = Polilinea({{0, 0, 0, 1}, {0.004, 0, 0, 0}});
    // A bulge can thus survive densifying: later code cannot assume that a densified polyline has
    // only zero bulges.
    ASSERT_EQ(DensificarArcosPolilinea(&corto), 1);
    ASSERT_EQ(corto.numVertices, 2);
    EXPECT_EQ(corto.vertices[0].bulge, 1) << "an arc of chord under 5 mm is kept";
    std::free(corto.vertices);

    // A drawing's coordinates may be any number: these are too large for
    // the arc's centre and radius, and the chord stands for the arc.
    PolilineaDXF_t enorme = Polilinea({{0, 0, 0, 0.5}, {0, 2.2e116, 0, 0}});
    // The result is 1 although no vertex was added: it does not tell whether the polyline changed.
    ASSERT_EQ(DensificarArcosPolilinea(&enorme), 1);
    ASSERT_EQ(enorme.numVertices, 2);
    EXPECT_EQ(enorme.vertices[1].y, 2.2e116);
    std::free(enorme.vertices);

    // With no vertices the result is 0 and nothing is allocated, so there is nothing to free.
    PolilineaDXF_t vacia{};
    EXPECT_EQ(DensificarArcosPolilinea(&vacia), 0);
    EXPECT_EQ(vacia.capacidad, 0);
}

TEST(GeometriaCAD, DensifiedArcPointsLieOnTheArcApartAndFlat)
{
    // A half circle of radius 10 from (0, 0) to (20, 0), bulging south.
    PolilineaDXF_t arco = Polilinea({{0, 0, 3.5, 1}, {20, 0, 9, 0}});
    ASSERT_EQ(DensificarArcosPolilinea(&arco), 1);
    ASSERT_GT(arco.numVertices, 10);
    for (int i = 0; i < arco.numVertices; i++) {
        const VerticeDXF_t& v = arco.vertices[i];
        // The chord is a diameter, so the centre is its midpoint (10, 0) and the distance from
        // there must be the radius, 10.
        EXPECT_NEAR(std::hypot(v.x - 10, v.y), 10, 1e-9) << i;
        EXPECT_LE(v.y, 1e-9) << "south of the chord";
        EXPECT_EQ(v.bulge, 0);
        // The last vertex is left out because it keeps its own height, 9, and has no successor to
        // measure the spacing to.
        if (i + 1 < arco.numVertices) {
            EXPECT_EQ(v.z, 3.5) << "the arc's first vertex's height";
            const VerticeDXF_t& w = arco.vertices[i + 1];
            EXPECT_GE(std::hypot(w.x - v.x, w.y - v.y), 0.0001);
        }
    }
    // Compared exactly: the end is the original vertex, not a point recomputed from the arc.
    EXPECT_EQ(arco.vertices[arco.numVertices - 1].x, 20);
    // Each bulge is 0 by now, yet the arc still counts as one curved stretch, so the count cannot
    // rest on bulges alone.
    EXPECT_EQ(ContarTramosCurvos(&arco), 1);
    std::free(arco.vertices);
}

TEST(HistorialVistas, KeepsTheTenNewestViews)
{
    HistorialVistas h;
    h.Inicializar(10);
    // Eleven views go into ten places, so the oldest, of scale 1, is dropped and the scales come
    // back from 11 down to 2.
    for (int i = 1; i <= 11; i++)
        h.Apilar(RectanguloEnvolvente(0, 0, i, i), i);
    EXPECT_EQ(h.NumVistas(), 10);
    VistaCAD v;
    for (int esperada = 11; esperada >= 2; esperada--) {
        ASSERT_EQ(h.Desapilar(&v), 1);
        EXPECT_EQ(v.Escala(), esperada);
    }
    // A value no saved view has, so that a failed Desapilar writing to the view would show.
    v.FijarEscala(-5);
    EXPECT_EQ(h.Desapilar(&v), 0);
    EXPECT_EQ(v.Escala(), -5) << "an empty history leaves the view as it was";

    h.Apilar(RectanguloEnvolvente(5, 0, 2, 1), 3);
    // Emptying keeps the history usable: the next Apilar works without another Inicializar.
    h.Vaciar();
    EXPECT_EQ(h.Desapilar(&v), 0);
    h.Apilar(RectanguloEnvolvente(5, 0, 2, 1), 3);
    ASSERT_EQ(h.Desapilar(&v), 1);
    RectanguloEnvolvente r;
    v.Ventana(&r);
    EXPECT_EQ(r.XMin(), 5) << "a saved view keeps its sides unsorted";
    EXPECT_EQ(r.XMax(), 2);
}

// Short arcs of a drawing at map coordinates: each point is the centre plus
// the radius along an azimuth, so the centre is known independently.
TEST(CircunferenciaPorTresPuntos, ShortArcsAtMapCoordinatesKeepTheirCentre)
{
    struct Caso {
        const char* porque;
        double radio;
        double az[3];  // gon
    } casos[] = {
        {"20 cm kerb corner", 0.2, {0, 60, 130}},
        {"half metre, half circle", 0.5, {50, 150, 250}},
        {"one metre, points out of order", 1.0, {300, 20, 170}},
    };
    // Squares of coordinates this large are about 2e13, where neighbouring doubles lie some 0.004
    // apart, while the kerb's squared radius is only 0.04. A formula subtracting such squares
    // could not find the centre to a micrometre.
    const double e = 500000.0, n = 4500000.0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        Punto3D p[3];
        // Sine gives the east offset and cosine the north one because azimuths start at north; 200
        // gon are pi radians. Azimuth 0 on the kerb is (e, n + 0.2).
        for (int i = 0; i < 3; ++i)
            p[i] = {e + c.radio * std::sin(c.az[i] * M_PI / 200.0), n + c.radio * std::cos(c.az[i] * M_PI / 200.0), 0.0};
        Punto3D centro{};
        double radio = 0, az1 = 0, az2 = 0;
        CircunferenciaPorTresPuntos(&centro, &radio, &az1, &az2, p[0], p[1], p[2]);
        EXPECT_NEAR(centro.x, e, 1e-6) << "within a micrometre";
        EXPECT_NEAR(centro.y, n, 1e-6);
        EXPECT_NEAR(radio, c.radio, 1e-6);
        // The first azimuth belongs to the first point passed, not to the smallest one: 300 in the
        // third case.
        EXPECT_NEAR(az1, c.az[0], 1e-4);
    }
}

} // namespace
