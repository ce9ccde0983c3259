// The line stake-outs' geometry and guidance without a window: the rod's side
// of a line, points along it and their heights, the crossing of two lines,
// the point normal to a line, and the guidance texts of a reading. Expected
// values are worked out by hand from the coordinates in each row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/Unidades.h"
#include "stakeout/ComparacionLinea.h"
#include "stakeout/GeometriaLineaReplanteo.h"
#include "tests/app/Catalogos.h"

namespace ostrel::testing {
namespace {

class GeometriaLineaTest : public ::testing::Test {
protected:
    void SetUp() override { UnidadAngulos = 1; }
    CatalogosDelPrograma catalogos;
};

void ExpectPunto(const Punto3D& p, double x, double y, double z, double tolerancia = 1e-9)
{
    EXPECT_NEAR(p.x, x, tolerancia);
    EXPECT_NEAR(p.y, y, tolerancia);
    EXPECT_NEAR(p.z, z, tolerancia);
}

const Punto3D ORIGEN{0.0, 0.0, 100.0};
const Punto3D NORTE{0.0, 100.0, 100.0};

TEST_F(GeometriaLineaTest, SignedDistanceIsPositiveToTheRightOfTheLine)
{
    struct Caso {
        const char* porque;
        Punto3D punto, a, b;
        double esperada;
    } casos[] = {
        {"east of a line heading north", {2, 10, 0}, ORIGEN, NORTE, 2.0},
        {"west of it", {-3, 50, 0}, ORIGEN, NORTE, -3.0},
        {"beyond the end still counts", {1.5, 140, 0}, ORIGEN, NORTE, 1.5},
        {"on the line", {0, 30, 0}, ORIGEN, NORTE, 0.0},
        {"south of a line heading east is its right", {5, -4, 0}, {0, 0, 0}, {10, 0, 0}, 4.0},
        {"north-east line, point to its north-west", {0, 2, 0}, {0, 0, 0}, {1, 1, 0}, -std::sqrt(2.0)},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(DistanciaConSigno(c.punto, c.a, c.b), c.esperada, 1e-9) << c.porque;
}

TEST_F(GeometriaLineaTest, PointsAlongALineAndTheirHeights)
{
    const Punto3D a{10, 20, 50}, b{13, 24, 60};  // 5 m long in plan
    ExpectPunto(PuntoEnLineaADistancia(a, b, 2.5), 11.5, 22.0, 55.0);
    ExpectPunto(PuntoEnLineaADistancia(a, b, -5.0), 7.0, 16.0, 40.0);
    ExpectPunto(PuntoEnLineaADistancia(a, b, 10.0), 16.0, 28.0, 70.0);
    // East-west lines interpolate on X, the others on Y.
    EXPECT_NEAR(InterpolarCotaEnLinea({0, 0, 10}, {20, 5, 20}, {5, 99, 0}), 12.5, 1e-9);
    EXPECT_NEAR(InterpolarCotaEnLinea({0, 0, 10}, {5, 20, 20}, {99, 15, 0}), 17.5, 1e-9);
}

TEST_F(GeometriaLineaTest, CrossingOfTwoLinesWithTheMeanHeight)
{
    Punto3D i;
    ASSERT_EQ(InterseccionLineasConCota({0, 0, 100}, {10, 0, 110}, {0, -5, 200}, {10, 5, 210}, &i), 1);
    ExpectPunto(i, 5, 0, 155);
    ASSERT_EQ(InterseccionLineasConCota({0, 0, 100}, {10, 0, 110}, {10, 0, 300}, {10, 8, 310}, &i), 1)
        << "a shared end point";
    ExpectPunto(i, 10, 0, 205);
    // Before the first point the unsigned distance gives the height of the
    // point as far after it, as the rule says. The crossing with a line
    // heading north is found in slope-intercept form: within 0.1 mm.
    ASSERT_EQ(InterseccionLineasConCota({2, 0, 100}, {12, 0, 110}, {0, -5, 50}, {0, 5, 50}, &i), 1);
    ExpectPunto(i, 0, 0, (102 + 50) / 2.0, 1e-4);
    EXPECT_EQ(InterseccionLineasConCota({0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, &i), 0) << "parallel";
    EXPECT_EQ(LineaConDireccion({5, 5, 0}, {5, 5, 9}), 0) << "coincident in plan, whatever the heights";
    EXPECT_EQ(LineaConDireccion({5, 5, 0}, {5, 5.01, 0}), 1);
}

TEST_F(GeometriaLineaTest, PointNormalToALine)
{
    ExpectPunto(CalcularPuntoNormal(ORIGEN, NORTE, 10, 2, 0.15), 2, 10, 100.15);
    ExpectPunto(CalcularPuntoNormal(ORIGEN, NORTE, 10, -2, 0), -2, 10, 100);
    // Within 0.0001 of the line counts as on it (the point computation then
    // moves it that little along the line); beyond P2 the height goes on.
    ExpectPunto(CalcularPuntoNormal(ORIGEN, NORTE, 40, 0.00005, 0), 0, 40, 100, 1e-4);
    EXPECT_EQ(CalcularPuntoNormal(ORIGEN, NORTE, 40, 0.00005, 0).x, 0.0);
    ExpectPunto(CalcularPuntoNormal({0, 0, 100}, {0, 100, 110}, 150, 0, 0), 0, 150, 115);
}

// A line heading north from (0, 0, 100) to (0, 100, 104) and a station at
// (-20, 0). The rod 2 m right of the line at chainage 30, its foot at the
// line's height there (101.2).
TEST_F(GeometriaLineaTest, GuidanceOfPointsOnALine)
{
    const Punto3D p1{0, 0, 100}, p2{0, 100, 104}, estacion{-20, 0, 100};
    const Punto3D jalon{2, 30, 101.2};
    // The line of sight crosses the line at y = 30 * 20 / 22.
    const double yCorte = 30.0 * 20.0 / 22.0;
    const Punto3D objetivo{0, yCorte, 100 + 4 * yCorte / 100};
    const double d = std::hypot(22.0, 30.0), h = std::hypot(20.0, yCorte);
    ComparacionLinea_t c = CompararConLinea(p1, p2, estacion, jalon, objetivo, d, h, 0.01);
    EXPECT_EQ(c.textoPk, "Pk:30.00 NL:2.000.dZ:0.000");
    ASSERT_EQ(c.pkCalculado, 1);
    ExpectPunto(c.segmentoPk[1], 0, 30, 101.2);
    // Across the line of sight to the left: s = 2 d / 30 from the rod.
    const double s = 2 * d / 30;
    const double yPie = 30 + s * 22 / d;
    ASSERT_EQ(c.normalVisual, 1);
    ExpectPunto(c.segmentoNormal[1], 0, yPie, 0, 1e-4);
    char esperado[64];
    std::snprintf(esperado, sizeof esperado, "Normal Visual: %0.3lf dZ:%0.3lf", -s, 100 + 4 * yPie / 100 - 101.2);
    EXPECT_EQ(c.textoNormal, esperado) << "the line lies to the left of the rod: a negative move";
    std::snprintf(esperado, sizeof esperado, "Acercar %0.3lf\nDesmontar %0.3lf", d - h, 101.2 - objetivo.z);
    EXPECT_EQ(c.diferencias, esperado);
    EXPECT_EQ(c.longitudinalDentro, 0);

    // A rod 600 m beyond P2: no chainage; the visual normal's foot is out too.
    c = CompararConLinea(p1, p2, estacion, {1, 700, 128}, {0, 700, 128}, 700, 700, 0.01);
    EXPECT_EQ(c.pkCalculado, 0);
    EXPECT_EQ(c.textoPk, LeeMensaje(2, 10, 13));
    EXPECT_EQ(c.textoNormal.rfind("Normal Visual: ", 0), 0u);
    EXPECT_EQ(c.textoNormal.find("dZ"), std::string::npos);
}

TEST_F(GeometriaLineaTest, GuidanceToAFixedPoint)
{
    struct Caso {
        const char* porque;
        double h, a, d, hz, zObjetivo, zMedido;
        int lateral, aceptado;
        const char* diferencias;
    } casos[] = {
        {"on the point, 0.2 m below it", 40, 50, 40.004, 50, 652.5, 652.3, 1, 0, "Distancia bien 0.004\nRellenar 0.200"},
        {"on it within both", 40, 50, 39.996, 50, 652.5, 652.505, 1, 1, "Distancia bien -0.004\nCota bien -0.005"},
        {"0.5 m right of the line of sight at 40 m", 40, 50, 40, 50 + std::asin(0.5 / 40) * 200 / M_PI, 652.5,
         652.5, 0, 0, "Acercar 0.000\nIzquierda 0.500\nCota bien 0.000"},
        {"short and left", 40, 50, 39.7, 49.9, 652.5, 652.6, 0, 0, "Alejar 0.300\nDerecha 0.063\nDesmontar 0.100"},
    };
    for (const Caso& c : casos) {
        const ComparacionPuntoFijo_t r = CompararPuntoFijo(c.h, c.a, c.d, c.hz, c.zObjetivo, c.zMedido, 0.01, 0.01);
        EXPECT_EQ(r.lateralDentro, c.lateral) << c.porque;
        EXPECT_EQ(r.lateralDentro && r.longitudinalDentro && r.cotaDentro, c.aceptado) << c.porque;
        EXPECT_EQ(r.diferencias, c.diferencias) << c.porque;
    }
}

} // namespace
} // namespace ostrel::testing
