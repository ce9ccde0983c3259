// Point at a chainage and offset: against the integrated reference alignments
// and the rules at vertices, offsets and table ends.
#include <gtest/gtest.h>

#include <cmath>

#include "geometria/Geometria.h"
#include "road/PuntoPkDesplazamiento.h"
#include "tests/road/EjeIntegrado.h"

using namespace ostrel::testing;

namespace {

// Within 0.05 mm of the numerical integration on straights, arcs, clothoids
// of both hands and egg-shaped clothoids, on the axis and at offsets.
TEST(CalcularPuntoPkDesplazamiento, MatchesIntegratedCurvature)
{
    for (const char* nombre : ALINEACIONES_INTEGRADAS) {
        // The table is read into a non-const vector because the evaluator writes missing element
        // lengths back into the rows it is given.
        std::vector<Eje_t> tabla = LeerTablaIntegrada(nombre);
        const auto puntos = LeerPuntosIntegrados(nombre);
        // A fixture that failed to load would leave the loop below with nothing to check, so short
        // tables and point lists stop the test here.
        ASSERT_GT(tabla.size(), 4u) << nombre;
        ASSERT_GT(puntos.size(), 100u) << nombre;
        double peor = 0.0;
        for (const auto& c : puntos) {
            Punto3D p;
            double az = 0, r = 0;
            ASSERT_EQ(CalcularPuntoPkDesplazamiento(static_cast<int>(tabla.size()), tabla.data(), c.pk,
                                                    c.desplazamiento, &p, &az, &r),
                      1)
                << nombre << " pk " << c.pk;
            // The worst distance in plan is only reported. The checks below hold x and y
            // separately, so a point that passes may lie up to about 0.07 mm away diagonally.
            peor = std::max(peor, std::hypot(p.x - c.x, p.y - c.y));
            EXPECT_NEAR(p.x, c.x, 0.00005) << nombre << " pk " << c.pk << " offset " << c.desplazamiento;
            EXPECT_NEAR(p.y, c.y, 0.00005) << nombre << " pk " << c.pk << " offset " << c.desplazamiento;
        }
        RecordProperty(std::string("peor_") + nombre, std::to_string(peor));
    }
}

TEST(CalcularPuntoPkDesplazamiento, VertexRule)
{
    struct Caso {
        const char* porque;
        double az0, az1;
        double esperado;
    };
    // A plain mean of 390 and 10 would be 200, pointing backwards, so the bisector has to be taken
    // across the 400/0 jump.
    const Caso casos[] = {
        {"bisecting azimuth between two straights", 80.0, 120.0, 100.0},
        {"across north: 390 and 10 give 0", 390.0, 10.0, 0.0},
    };
    for (const auto& c : casos) {
        Eje_t t[3] = {Fila(EJE_RECTA, 0, 0, 0, c.az0), Fila(EJE_RECTA, 100, 50, 50, c.az1),
                      Fila(EJE_RECTA, 200, 100, 50, c.az1)};
        Punto3D p;
        double az = -1, r = -1;
        // The chainage is 0.1 mm past the vertex and still counts as the vertex. That is why x and
        // y below are compared exactly with the row's own coordinates.
        ASSERT_EQ(CalcularPuntoPkDesplazamiento(3, t, 100.0001, 0.0, &p, &az, &r), 1) << c.porque;
        EXPECT_NEAR(az, c.esperado, 1e-9) << c.porque;
        EXPECT_EQ(p.x, 50.0) << c.porque;
        EXPECT_EQ(p.y, 50.0) << c.porque;
    }

    // Straight then arc: the arc row's own azimuth.
    Eje_t t[3] = {Fila(EJE_RECTA, 0, 0, 0, 90.0), Fila(EJE_ARCO, 100, 100, 10, 100.0, 0, 300),
                  Fila(EJE_RECTA, 150, 150, 0, 110.0)};
    Punto3D p;
    double az = 0, r = 0;
    // Bisecting 90 and 100 would give 95. The mean applies between two straights, so here the
    // azimuth and the radius both come from the arc row.
    ASSERT_EQ(CalcularPuntoPkDesplazamiento(3, t, 100.0, 0.0, &p, &az, &r), 1);
    EXPECT_EQ(az, 100.0);
    EXPECT_EQ(r, 300.0);

    // A closed polygon of straights: first and last rows share the mean.
    Eje_t poligono[4] = {Fila(EJE_RECTA, 0, 0, 0, 10.0), Fila(EJE_RECTA, 100, 15.6, 98.8, 150.0),
                         Fila(EJE_RECTA, 200, 80, 20, 270.0), Fila(EJE_RECTA, 300, 0, 0, 30.0)};
    // The first and last rows share the point (0, 0), which closes the polygon. Their azimuths 10
    // and 30 give 20 at chainage 0 and again at chainage 300.
    ASSERT_EQ(CalcularPuntoPkDesplazamiento(4, poligono, 0.0, 0.0, &p, &az, &r), 1);
    EXPECT_NEAR(az, 20.0, 1e-12);
    ASSERT_EQ(CalcularPuntoPkDesplazamiento(4, poligono, 300.0, 0.0, &p, &az, &r), 1);
    EXPECT_NEAR(az, 20.0, 1e-12);
}

TEST(CalcularPuntoPkDesplazamiento, OffsetsAndAzimuthBack)
{
    Eje_t t[2] = {Fila(EJE_RECTA, 0, 1000, 2000, 100.0), Fila(EJE_RECTA, 100, 1100, 2000, 100.0)};
    Punto3D p;
    double az = -1, r = -1;
    // Azimuths are in gons clockwise from north, so 100 is east. With an offset the returned
    // azimuth is no longer the tangent: it looks from the point to the axis, here due north.
    ASSERT_EQ(CalcularPuntoPkDesplazamiento(2, t, 30.0, 5.0, &p, &az, &r), 1);
    EXPECT_NEAR(p.x, 1030.0, 1e-9);
    EXPECT_NEAR(p.y, 1995.0, 1e-9) << "right of the axis when heading east is south";
    EXPECT_NEAR(az, 0.0, 1e-12) << "pointing back to the axis";
    ASSERT_EQ(CalcularPuntoPkDesplazamiento(2, t, 30.0, -5.0, &p, &az, &r), 1);
    EXPECT_NEAR(p.y, 2005.0, 1e-9);
    EXPECT_NEAR(az, 200.0, 1e-12);
    // An offset of 0.05 mm is treated as being on the axis. A direction back to the axis would
    // mean little over such a distance, so the tangent is returned.
    ASSERT_EQ(CalcularPuntoPkDesplazamiento(2, t, 30.0, 0.00005, &p, &az, &r), 1);
    EXPECT_EQ(az, 100.0) << "within the dead band the tangent azimuth itself";
    EXPECT_EQ(r, 0.0);
}

TEST(CalcularPuntoPkDesplazamiento, ArcTurnsByItsCentralAngle)
{
    for (double radio : {100.0, -100.0}) {
        // The closing row only fixes where the arc ends. Its coordinates stay at (0, 0), although
        // a right-hand quarter turn of radius 100 ends at (100, 100), so the expected point
        // depends on the arc row alone.
        Eje_t t[2] = {Fila(EJE_ARCO, 0, 0, 0, 0.0, 0, radio), Fila(EJE_RECTA, 50 * PI, 0, 0, 0.0)};
        Punto3D p;
        double az = 0, r = 0;
        ASSERT_EQ(CalcularPuntoPkDesplazamiento(2, t, 25 * PI, 0.0, &p, &az, &r), 1);
        EXPECT_NEAR(az, radio > 0 ? 50.0 : 350.0, 1e-9);
        // Half of the quarter turn is 50 gons. The signed radius puts x at about 29.29 to the
        // right or -29.29 to the left, while y is about 70.71 for both hands.
        EXPECT_NEAR(p.x, radio - radio * std::cos(PI / 4), 1e-9);
        EXPECT_NEAR(p.y, 100 * std::sin(PI / 4), 1e-9);
        EXPECT_EQ(r, radio);
    }
}

TEST(CalcularPuntoPkDesplazamiento, ClothoidRadiusAndTurn)
{
    // Straight, clothoid A = 100 into R = 200 (L = 50), arc.
    Eje_t t[4] = {Fila(EJE_RECTA, 0, 0, 0, 0.0), Fila(EJE_CLOTOIDE, 100, 0, 100, 0.0, 100, 200),
                  Fila(EJE_ARCO, 150, 0, 0, 0.0, 0, 200), Fila(EJE_RECTA, 200, 0, 0, 0.0)};
    Punto3D p;
    double az = 0, r = 0;
    // One millimetre into the clothoid the radius is A²/l = 10000 / 0.001 = 1e7, which is still
    // finite.
    ASSERT_EQ(CalcularPuntoPkDesplazamiento(4, t, 100.001, 0.0, &p, &az, &r), 1);
    EXPECT_NEAR(az, 0.0, 1e-6);
    EXPECT_GT(r, 1e6) << "radius nearly infinite at the start";
    ASSERT_EQ(CalcularPuntoPkDesplazamiento(4, t, 149.9, 0.0, &p, &az, &r), 1);
    // The turn is l²/(2A²) = 2490.01 / 20000 = 0.1245 rad, about 7.926 gons. The radius is A²/l,
    // about 200.4, and an offset of 2 to the right leaves 198.4.
    EXPECT_NEAR(az, 49.9 * 49.9 / (2 * 100 * 100.0) * 200 / PI, 1e-9);
    EXPECT_NEAR(r, 100 * 100 / 49.9, 1e-9);
    ASSERT_EQ(CalcularPuntoPkDesplazamiento(4, t, 149.9, 2.0, &p, &az, &r), 1);
    EXPECT_NEAR(r, 100 * 100 / 49.9 - 2.0, 1e-9) << "smaller radius on the inside (right)";

    // Left-hand: the radius keeps the turning direction.
    t[1].radio = -200;
    t[2].radio = -200;
    ASSERT_EQ(CalcularPuntoPkDesplazamiento(4, t, 149.9, 0.0, &p, &az, &r), 1);
    EXPECT_NEAR(r, -100 * 100 / 49.9, 1e-9);

    // Arc to straight: the radius grows from |R| with the sign of R.
    Eje_t s[3] = {Fila(EJE_ARCO, 0, 0, 0, 0.0, 0, -200), Fila(EJE_CLOTOIDE, 50, 0, 0, 0.0, 100, 0),
                  Fila(EJE_RECTA, 100, 0, 0, 0.0)};
    // The clothoid row holds the radius at its end, 0 for the straight, so the -200 at its start
    // can only come from the arc row before it. Distance now counts from the far end: 100 - 50.5
    // leaves 49.5, giving about -202.02.
    ASSERT_EQ(CalcularPuntoPkDesplazamiento(3, s, 50.5, 0.0, &p, &az, &r), 1);
    EXPECT_NEAR(r, -100 * 100 / 49.5, 1e-9);
    ASSERT_EQ(CalcularPuntoPkDesplazamiento(3, s, 99.0, 0.0, &p, &az, &r), 1);
    EXPECT_NEAR(r, -100 * 100 / 1.0, 1e-6);
}

TEST(CalcularPuntoPkDesplazamiento, TableEndsAndLengths)
{
    Eje_t uno[1] = {Fila(EJE_RECTA, 10, 5, 6, 0.0)};
    Punto3D p;
    double az = 0, r = 0;
    // A single row has no element to run along, but its own point can still be asked for, within a
    // small margin of its chainage.
    EXPECT_EQ(CalcularPuntoPkDesplazamiento(1, uno, 10.0001, 0.0, &p, &az, &r), 1);
    EXPECT_EQ(p.x, 5.0);
    EXPECT_EQ(CalcularPuntoPkDesplazamiento(1, uno, 11.0, 0.0, &p, &az, &r), 0);

    Eje_t t[3] = {Fila(EJE_RECTA, 0, 0, 0, 0.0), Fila(EJE_RECTA, 10, 0, 10, 0.0), Fila(EJE_RECTA, 25, 0, 25, 0.0)};
    t[1].z = 10.0;
    t[2].z = 40.0;
    const Punto3D antes{-1, -1, -1};
    p = antes;
    // One millimetre outside either end is already refused, although 0.1 mm past the single row
    // above was accepted.
    EXPECT_EQ(CalcularPuntoPkDesplazamiento(3, t, -0.001, 0.0, &p, &az, &r), 0);
    EXPECT_EQ(CalcularPuntoPkDesplazamiento(3, t, 25.001, 0.0, &p, &az, &r), 0);
    EXPECT_EQ(p.x, antes.x) << "outputs untouched on failure";
    // Chainage 20 is 10 into the second element, which is 15 long and climbs from 10 to 40, so z =
    // 10 + 30 * 10 / 15 = 30.
    ASSERT_EQ(CalcularPuntoPkDesplazamiento(3, t, 20.0, 0.0, &p, &az, &r), 1);
    EXPECT_NEAR(p.z, 30.0, 1e-12) << "heights interpolated along the element";
    EXPECT_EQ(t[0].longitud, 10.0) << "missing lengths completed in place";
    EXPECT_EQ(t[1].longitud, 15.0);
    EXPECT_EQ(t[2].longitud, 0.0);

    Vector<Eje_t> v;
    for (const auto& e : t)
        v.Anadir(e);
    // Chainage 10 is both the end of element 0 and the start of element 1, and the search settles
    // the tie in favour of the earlier one.
    EXPECT_EQ(BuscarElementoEnPkVector(v, 10.0), 0) << "the first element holding the chainage";
    ASSERT_EQ(CalcularPuntoPkDesplazamientoVector(v, 12.0, 0.0, &p, &az, &r), 1);
    EXPECT_NEAR(p.y, 12.0, 1e-12);
}

// A chainage or an offset that is no number, or a table row that holds
// none, gives no point: never the start of the alignment nor (nan, nan).
TEST(CalcularPuntoPkDesplazamiento, NumbersThatAreNoneGiveNoPoint)
{
    const double nan = std::nan("");
    const struct {
        const char* porque;
        double pk, desplazamiento, azimutFila;
    } casos[] = {
        {"a chainage of nan", nan, 0.0, 100.0},
        {"an infinite chainage", INFINITY, 0.0, 100.0},
        {"an offset of nan", 5.0, nan, 100.0},
        {"a row whose azimuth is nan", 5.0, 0.0, nan},
        {"the same, at the row's own chainage", 0.0, 1.0, nan},
    };
    // Comparisons with nan are false, so a range check that only rejects values below the start or
    // above the end would let it through.
    for (const auto& c : casos) {
        // In the last case the chainage falls on the row itself, whose coordinates are valid. The
        // offset of 1 is what makes its azimuth necessary, so the call must still fail.
        Eje_t t[2] = {Fila(EJE_RECTA, 0, 0, 0, c.azimutFila), Fila(EJE_RECTA, 10, 10, 0, 100.0)};
        Punto3D p{-1, -1, -1};
        double az = -1, r = -1;
        EXPECT_EQ(CalcularPuntoPkDesplazamiento(2, t, c.pk, c.desplazamiento, &p, &az, &r), 0) << c.porque;
        EXPECT_EQ(p.x, -1.0) << c.porque;
    }
}

TEST(PrimitivasEje, SmallFunctions)
{
    EXPECT_EQ(Potencia(2.0, 10), 1024.0);
    EXPECT_EQ(Potencia(2.0, -2), 0.25);
    EXPECT_EQ(Potencia(3.0, 0), 1.0);
    EXPECT_EQ(PotenciaEntera(-2.0, 3), -8.0);

    double mn, mx;
    // Radius 0 counts as the larger one, which fits tables where 0 is written for a straight.
    OrdenarRadios(0.0, -50.0, &mn, &mx);
    EXPECT_EQ(mn, -50.0);
    EXPECT_EQ(mx, 0.0);
    OrdenarRadios(300.0, -200.0, &mn, &mx);
    EXPECT_EQ(mn, -200.0);
    EXPECT_EQ(mx, 300.0);
    OrdenarRadios(-200.0, 200.0, &mn, &mx);
    EXPECT_EQ(mn, -200.0) << "equal magnitudes: the first";

    // The result is the first value minus the second in these four cases. An offset to the right
    // thus shortens a right-hand radius (100 to 95) and lengthens a left-hand one (-100 to -105).
    EXPECT_EQ(SumarConSigno(100.0, 5.0), 95.0);
    EXPECT_EQ(SumarConSigno(100.0, -5.0), 105.0);
    EXPECT_EQ(SumarConSigno(-100.0, 5.0), -105.0);
    EXPECT_EQ(SumarConSigno(-100.0, -5.0), -95.0);

    EXPECT_NEAR(CalcularAzimutIncrementos(0.0, -1.0), 200.0, 1e-12);
    EXPECT_NEAR(CalcularAzimutIncrementos(-1.0, 1.0), 350.0, 1e-12);
    // A zero increment in y is replaced by 0.0001 to avoid the division by zero, so due east comes
    // out as about 99.9936 and not exactly 100.
    EXPECT_NEAR(CalcularAzimutIncrementos(1.0, 0.0), std::atan(1.0 / 0.0001) * 200 / PI, 1e-12);

    const Punto3D o{10.0, 20.0, 3.0};
    // With distance 0 the origin must come back unchanged, whatever the azimuth, hence the exact
    // comparison.
    const Punto3D q = PuntoPolar(o, 0.0, 123.0);
    EXPECT_EQ(q.x, o.x);
    EXPECT_EQ(q.y, o.y);
    const Punto3D e = PuntoPolar(o, 5.0, 100.0);
    EXPECT_NEAR(e.x, 15.0, 1e-12);

    Punto3D fin;
    double az;
    // The arc turns left by 50π / 100 rad, which is 100 gons, and 50 - 100 = -50 is returned as
    // 350.
    PuntoArco(50 * PI, -100.0, &o, 50.0, &fin, &az);
    EXPECT_NEAR(az, 350.0, 1e-9) << "brought into 0..400 once";

    double tau, x, y;
    CoordenadasClotoide(0.0, 100.0, &tau, &x, &y);
    EXPECT_EQ(tau, 0.0);
    EXPECT_EQ(x, 0.0);
    // The sign of the first argument does not reach tau or x, which come out as 0.5 and about
    // 97.53. The expected x is the series in tau up to its tenth power, so dropping a term the
    // tolerance can see would fail.
    CoordenadasClotoide(-100.0, 100.0, &tau, &x, &y);
    EXPECT_NEAR(tau, 0.5, 1e-15);
    EXPECT_NEAR(x, 100 * (1 - 0.025 + 0.0625 / 216 - std::pow(0.5, 6) / 9360 + std::pow(0.5, 8) / 685440
                          - std::pow(0.5, 10) / 76204800),
                1e-12);

    // The local primitive reaches the same end as the table evaluator.
    const double inicio[2] = {0.0, 0.0};
    double fin2[2], az1, az2, xf, yf;
    PuntoClotoideLocal(0.0, 200.0, 200.0, 100.0, 30.0, inicio, &az1, fin2);
    CalcularPuntoClotoide(0.0, 200.0, 200.0, 100.0, 30.0, 0.0, 0.0, &az2, &xf, &yf);
    EXPECT_NEAR(fin2[0], xf, 1e-12);
    EXPECT_NEAR(fin2[1], yf, 1e-12);
    EXPECT_NEAR(az1, az2, 1e-12);
}

} // namespace
