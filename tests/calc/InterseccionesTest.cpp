// Intersections of a segment with a circle and of two circles: the tool's
// own worked values, and solutions checked to lie on both figures.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/Intersecciones.h"
#include "geometria/Geometria.h"

namespace {

// Runs the segment-circle and circle-circle intersections on tables of worked cases, then on
// figures with large coordinates. The tables fix which solution comes first as well as where it
// lies, so swapping S1 and S2 in a case with two distinct points fails. Heights of the solutions
// are not compared. The last test has no expected coordinates and measures plan distances back to
// the centres instead.
constexpr double MM = 0.0005;

struct CasoRecta {
    const char* por;
    Punto3D p1, p2, c;
    double r;
    // A flag is 1 when its solution falls within the segment, ends included. With flag 0 the table
    // still expects the coordinates of the crossing on the prolonged line.
    int f1;
    Punto3D s1;
    int f2;
    Punto3D s2;
};

TEST(Intersecciones, SegmentoYCirculo)
{
    // In the first row the centre is 3 off the line, so the half chord is sqrt(25 - 9) = 4 and the
    // crossings are at x = 5 - 4 = 1 and 5 + 4 = 9.
    const CasoRecta casos[] = {
        {"two crossings, S1 first at E - g", {0, 0, 0}, {10, 0, 0}, {5, 3, 0}, 5, 1, {1, 0, 0}, 1, {9, 0, 0}},
        {"tangent: the touching point twice", {0, 0, 0}, {10, 0, 0}, {0, 3, 0}, 3, 1, {0, 0, 0}, 1, {0, 0, 0}},
        {"S2 beyond the segment's end", {0, 0, 0}, {10, 0, 0}, {12, 0, 0}, 5, 1, {7, 0, 0}, 0, {17, 0, 0}},
        {"S1 before the segment's start", {0, 0, 0}, {10, 0, 0}, {-2, 0, 0}, 5, 0, {-7, 0, 0}, 1, {3, 0, 0}},
        {"centre on the first point", {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, 5, 0, {-5, 0, 0}, 1, {5, 0, 0}},
        {"a segment running south-west", {10, 10, 0}, {0, 0, 0}, {5, 5, 0}, std::sqrt(2.0), 1, {6, 6, 0}, 1, {4, 4, 0}},
    };
    for (const CasoRecta& c : casos) {
        SCOPED_TRACE(c.por);
        int f1 = -1, f2 = -1;
        Punto3D s1, s2;
        IntersectarRectaCirculo(&c.p1, &c.p2, &c.c, c.r, &f1, &s1, &f2, &s2);
        EXPECT_EQ(f1, c.f1);
        EXPECT_EQ(f2, c.f2);
        EXPECT_NEAR(s1.x, c.s1.x, MM);
        EXPECT_NEAR(s1.y, c.s1.y, MM);
        EXPECT_NEAR(s2.x, c.s2.x, MM);
        EXPECT_NEAR(s2.y, c.s2.y, MM);
    }
}

TEST(Intersecciones, SegmentoSinSolucion)
{
    // In the second row the ends differ only in height, so the plan length is zero.
    const struct {
        const char* por;
        Punto3D p1, p2, c;
        double r;
    } casos[] = {
        {"the circle lies off the line", {0, 0, 0}, {10, 0, 0}, {5, 3, 0}, 2},
        {"a segment without length has no direction", {4, 4, 1}, {4, 4, 9}, {4, 4, 0}, 5},
        {"no radius", {0, 0, 0}, {10, 0, 0}, {5, 0, 0}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        int f1 = -1, f2 = -1;
        Punto3D s1, s2;
        IntersectarRectaCirculo(&c.p1, &c.p2, &c.c, c.r, &f1, &s1, &f2, &s2);
        EXPECT_EQ(f1, 0);
        EXPECT_EQ(f2, 0);
    }
}

struct CasoCirculos {
    const char* por;
    Punto3D c1;
    double r1;
    Punto3D c2;
    double r2;
    int hay;
    Punto3D s1, s2;
};

TEST(Intersecciones, DosCirculos)
{
    // In the first row the centres are 8 apart, so the crossings lie 4 along and sqrt(25 - 16) = 3
    // to each side. S1 is to the right looking from c1 to c2: south when c2 is east, north when it
    // is west.
    const CasoCirculos casos[] = {
        {"two crossings, S1 at az + A", {0, 0, 0}, 5, {8, 0, 0}, 5, 1, {4, -3, 0}, {4, 3, 0}},
        {"tangent circles: the point twice", {0, 0, 0}, 5, {10, 0, 0}, 5, 1, {5, 0, 0}, {5, 0, 0}},
        {"second centre due west", {8, 0, 0}, 5, {0, 0, 0}, 5, 1, {4, 3, 0}, {4, -3, 0}},
        {"second centre due north", {0, 0, 0}, 5, {0, 8, 0}, 5, 1, {3, 4, 0}, {-3, 4, 0}},
        {"circles apart", {0, 0, 0}, 5, {20, 0, 0}, 5, 0, {}, {}},
        {"one inside the other", {0, 0, 0}, 10, {1, 0, 0}, 2, 0, {}, {}},
        {"one plan position at two heights", {3, 3, 0}, 5, {3, 3, 7}, 5, 0, {}, {}},
    };
    for (const CasoCirculos& c : casos) {
        SCOPED_TRACE(c.por);
        int f1 = -1, f2 = -1;
        Punto3D s1, s2;
        IntersectarCirculos(&c.c1, c.r1, &c.c2, c.r2, &f1, &s1, &f2, &s2);
        EXPECT_EQ(f1, c.hay);
        EXPECT_EQ(f2, c.hay);
        if (!c.hay)
            continue;
        EXPECT_NEAR(s1.x, c.s1.x, MM);
        EXPECT_NEAR(s1.y, c.s1.y, MM);
        EXPECT_NEAR(s2.x, c.s2.x, MM);
        EXPECT_NEAR(s2.y, c.s2.y, MM);
    }
}

// Any circles that meet: both solutions lie on both circles, to a tenth of a millimetre.
TEST(Intersecciones, LasSolucionesEstanEnAmbosCirculos)
{
    // The centres are about 39.81 apart, between r1 - r2 = 4.625 and r1 + r2 = 55.625, so the
    // circles must cross at two points.
    const Punto3D c1{431207.55, 4581022.18, 0}, c2{431236.10, 4581049.93, 0};
    const double r1 = 30.125, r2 = 25.5;
    int f1 = 0, f2 = 0;
    Punto3D s1, s2;
    IntersectarCirculos(&c1, r1, &c2, r2, &f1, &s1, &f2, &s2);
    ASSERT_EQ(f1 + f2, 2);
    for (const Punto3D* s : {&s1, &s2}) {
        EXPECT_NEAR(DistanciaPlana(&c1, s), r1, 1e-4);
        EXPECT_NEAR(DistanciaPlana(&c2, s), r2, 1e-4);
    }
    EXPECT_GT(DistanciaPlana(&s1, &s2), 1.0);

    // The line passes about 3.3 from c1, and both crossings fall inside the segment.
    const Punto3D p1{431170.0, 4580980.0, 0}, p2{431260.0, 4581070.0, 0};
    IntersectarRectaCirculo(&p1, &p2, &c1, r1, &f1, &s1, &f2, &s2);
    ASSERT_EQ(f1 + f2, 2);
    for (const Punto3D* s : {&s1, &s2}) {
        EXPECT_NEAR(DistanciaPlana(&c1, s), r1, 1e-4);
        EXPECT_EQ(EstaEnSegmento(&p1, &p2, s), 1);
    }
}

} // namespace
