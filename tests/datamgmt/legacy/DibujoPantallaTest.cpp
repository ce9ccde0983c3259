// Drawing in pixels on a device context, checked pixel by pixel on a white
// memory surface: fills, points, solid and dashed lines, polylines, the
// circle of 180 chords, rectangle outlines and aligned texts.
#include <gtest/gtest.h>

#include <cmath>

#include "datamgmt/legacy/DibujoPantalla.h"
#include "geometria/Angulos.h"
#include "tests/datamgmt/LienzoMemoria.h"

namespace ostrel::testing {
namespace {

constexpr COLORREF BLANCO = RGB(255, 255, 255);
constexpr COLORREF ROJO = RGB(255, 0, 0);
constexpr COLORREF NEGRO = RGB(0, 0, 0);

int Coloreados(const LienzoMemoria& l, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++)
            n += l.Pixel(x, y) != BLANCO;
    return n;
}

TEST(DibujoPantalla, FillsAndPoints)
{
    LienzoMemoria l(100, 100);
    DibujoPantalla::RellenarRectangulo(&l.dc, RECT{10, 10, 20, 20}, ROJO);
    EXPECT_EQ(l.Pixel(10, 10), ROJO);
    EXPECT_EQ(l.Pixel(19, 19), ROJO);
    EXPECT_EQ(l.Pixel(20, 20), BLANCO) << "the right and bottom edges are not filled";
    EXPECT_EQ(Coloreados(l, 0, 0, 100, 100), 100);

    DibujoPantalla::DibujarPunto(&l.dc, 50, 50, NEGRO, 1);
    EXPECT_EQ(l.Pixel(50, 50), NEGRO) << "size 1: the single pixel";
    EXPECT_EQ(Coloreados(l, 40, 40, 60, 60), 1);

    DibujoPantalla::DibujarPunto(&l.dc, 80, 30, NEGRO, 3);
    EXPECT_EQ(l.Pixel(77, 27), NEGRO);
    EXPECT_EQ(l.Pixel(82, 32), NEGRO);
    EXPECT_EQ(l.Pixel(83, 33), BLANCO);
    EXPECT_EQ(Coloreados(l, 70, 20, 90, 40), 36) << "the square from (x - 3, y - 3) to (x + 3, y + 3)";
}

TEST(DibujoPantalla, LinesPolylinesAndRectangles)
{
    LienzoMemoria l(100, 100);
    DibujoPantalla::DibujarLinea(&l.dc, 10, 10, 70, 10, NEGRO, 0, 1);
    EXPECT_EQ(Coloreados(l, 0, 5, 100, 15), 60) << "solid, the last pixel left out";
    DibujoPantalla::DibujarLinea(&l.dc, 10, 20, 70, 20, NEGRO, 1, 1);
    const int discontinua = Coloreados(l, 0, 15, 100, 25);
    EXPECT_GT(discontinua, 10);
    EXPECT_LT(discontinua, 55) << "dashed";
    DibujoPantalla::DibujarLinea(&l.dc, 10, 30, 70, 30, ROJO, 0, 3);
    EXPECT_EQ(l.Pixel(40, 29), ROJO) << "three pixels wide";
    EXPECT_EQ(l.Pixel(40, 31), ROJO);

    const int xs[] = {10, 40, 40};
    const int ys[] = {50, 50, 80};
    DibujoPantalla::DibujarPolilinea(&l.dc, xs, ys, 3, NEGRO, 1);
    EXPECT_EQ(l.Pixel(25, 50), NEGRO);
    EXPECT_EQ(l.Pixel(40, 65), NEGRO);
    EXPECT_EQ(l.Pixel(25, 65), BLANCO) << "open: no closing side";

    DibujoPantalla::DibujarRectangulo(&l.dc, 60, 50, 30, 20, ROJO, 1);
    for (const POINT p : {POINT{60, 50}, POINT{90, 50}, POINT{90, 70}, POINT{60, 70}, POINT{75, 50}, POINT{60, 60}})
        EXPECT_EQ(l.Pixel(p.x, p.y), ROJO) << p.x << "," << p.y;
    EXPECT_EQ(l.Pixel(75, 60), BLANCO) << "an outline";
}

TEST(DibujoPantalla, CircleOf180Chords)
{
    LienzoMemoria l(100, 100);
    DibujoPantalla::DibujarCirculo(&l.dc, 50, 50, 10.0, NEGRO, 1);
    // Each chord starts at (x + r sin a, y + r cos a), truncated, every 2 degrees.
    for (int a = 0; a < 360; a += 2) {
        const double t = a * PI / 180.0;
        const int px = static_cast<int>(50 + 10.0 * std::sin(t));
        const int py = static_cast<int>(50 + 10.0 * std::cos(t));
        EXPECT_EQ(l.Pixel(px, py), NEGRO) << a << " degrees";
    }
    EXPECT_EQ(Coloreados(l, 45, 45, 55, 55), 0) << "nothing inside";
    EXPECT_EQ(Coloreados(l, 0, 0, 100, 38), 0) << "nothing beyond the radius";
}

TEST(DibujoPantalla, CircleOfAnyRadiusOrNoneDrawsNoFurtherThanItsChords)
{
    // Radii whose chords lie far beyond the surface, or are no numbers: the
    // sanitized build reports any end that overflows an int; nothing shows.
    for (double radio : {1e300, -1e18, 2.2e117, std::nan(""), HUGE_VAL}) {
        LienzoMemoria l(100, 100);
        DibujoPantalla::DibujarCirculo(&l.dc, 50, 50, radio, NEGRO, 1);
        EXPECT_EQ(Coloreados(l, 0, 0, 100, 100), 0) << radio;
    }
    // A circle of radius 1e9 pixels whose lowest point is (50, 50): its two
    // chords there cross the surface as a nearly flat line.
    LienzoMemoria l(100, 100);
    DibujoPantalla::DibujarCirculo(&l.dc, 50, 50 + 1000000000, 1e9, NEGRO, 1);
    for (const POINT p : {POINT{50, 50}, POINT{45, 50}, POINT{55, 50}, POINT{0, 51}, POINT{99, 51}})
        EXPECT_EQ(l.Pixel(p.x, p.y), NEGRO) << p.x << "," << p.y;
    EXPECT_EQ(Coloreados(l, 0, 0, 100, 50), 0) << "nothing above the lowest point";
    EXPECT_EQ(Coloreados(l, 0, 52, 100, 100), 0);
}

TEST(DibujoPantalla, TextsAlignedInTheirRectangle)
{
    const struct {
        int alineacion;
        int izquierda, derecha;  // colour expected in the left and right thirds
    } casos[] = {{0, 1, 0}, {1, 0, 1}, {2, 0, 0}};
    for (const auto& c : casos) {
        LienzoMemoria l(150, 40);
        DibujoPantalla::DibujarTexto(&l.dc, RECT{0, 0, 150, 40}, "PK", NEGRO, 16, 1, 1, c.alineacion);
        EXPECT_EQ(Coloreados(l, 0, 0, 50, 40) > 0, c.izquierda == 1) << c.alineacion;
        EXPECT_EQ(Coloreados(l, 100, 0, 150, 40) > 0, c.derecha == 1) << c.alineacion;
        EXPECT_GT(Coloreados(l, 0, 0, 150, 40), 20) << c.alineacion;
    }
    LienzoMemoria opaco(150, 40);
    opaco.dc.SetBkColor(ROJO);
    DibujoPantalla::DibujarTexto(&opaco.dc, RECT{0, 0, 150, 40}, "PK", NEGRO, 16, 0, 0, 0);
    EXPECT_EQ(opaco.Pixel(1, 1), ROJO) << "an opaque text paints its background";
}

} // namespace
} // namespace ostrel::testing
