// The crossing of two lines in plan, refused for parallel and coincident
// lines, and the design height of a two-point line under a point, checked
// against values worked out by hand.
#include <gtest/gtest.h>

#include "roadwork/legacy/GeometriaPuntoLinea.h"

namespace {

TEST(GeometriaPuntoLinea, LinesCrossOnlyWhenTheyAreNotParallel)
{
    struct Caso {
        const char* porque;
        Punto3D a1, a2, b1, b2;
        int cortan;
        double x, y;
    } casos[] = {
        {"an east-west and a north-south line", {0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {5, 5, 0}, 1, 5, 0},
        {"crossing beyond both segments", {0, 0, 0}, {1, 1, 0}, {10, 0, 0}, {9, 1, 0}, 1, 5, 5},
        {"a north-south line (no slope) crossed", {0, 0, 0}, {0, 10, 0}, {-5, 5, 0}, {5, 5, 0}, 1, 0, 5},
        {"two lines meeting at a shared end", {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 10, 0}, 1, 0, 0},
        {"one line continuing the other from a shared end", {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}, 0, 0, 0},
        {"the same line by other points", {0, 0, 0}, {10, 0, 0}, {2, 0, 0}, {8, 0, 0}, 0, 0, 0},
        {"the same line, opposite way, sharing a point", {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {0, 0, 0}, 0, 0, 0},
        {"parallel lines", {0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, 0, 0, 0},
        {"a line of one point", {3, 3, 0}, {3, 3, 5}, {0, 0, 0}, {10, 10, 0}, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        Punto3D cruce{-1, -1, -1};
        ASSERT_EQ(CruzarRectasEnPlanta(c.a1, c.a2, c.b1, c.b2, &cruce), c.cortan);
        if (c.cortan) {
            // Within the comparison tolerance: a north-south line is taken
            // with a very steep slope.
            EXPECT_NEAR(cruce.x, c.x, 1e-4);
            EXPECT_NEAR(cruce.y, c.y, 1e-4);
        }
    }
}

TEST(GeometriaPuntoLinea, TheLinesHeightUnderAPointExtrapolatesBothWays)
{
    const Punto3D a{0, 0, 100}, b{100, 0, 110};
    // The oblique line runs 3 east and 4 north (5 m) falling 10 m.
    const Punto3D c{10, 20, 50}, e{13, 24, 40};
    struct Caso {
        const char* porque;
        Punto3D p1, p2, punto;
        int hay;
        double pk, cota;
    } casos[] = {
        {"on the line, a quarter along", a, b, {25, 0, 0}, 1, 25, 102.5},
        {"beside the line: the height at its foot", a, b, {25, 3, 0}, 1, 25, 102.5},
        {"at the second point", a, b, {100, 0, 0}, 1, 100, 110},
        {"beyond the second point", a, b, {150, 0, 0}, 1, 150, 115},
        {"before the first point", a, b, {-20, -1, 0}, 1, -20, 98},
        {"an oblique falling line, half way", c, e, {11.5, 22, 0}, 1, 2.5, 45},
        {"farther than the prolonged line reaches", a, b, {700, 0, 0}, 0, 0, 0},
        {"two points at one place give no line", a, {0, 0, 120}, {5, 5, 0}, 0, 0, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.porque);
        double pk = -1, cota = -1;
        ASSERT_EQ(CotaLineaEnPunto(k.p1, k.p2, k.punto, &pk, &cota), k.hay);
        if (k.hay) {
            EXPECT_NEAR(pk, k.pk, 1e-6);
            EXPECT_NEAR(cota, k.cota, 1e-6);
        }
    }
}

} // namespace
