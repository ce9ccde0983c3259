// The simple section read off for a rod, worked out by hand on one section:
// axis elevation 100, platform halves 3.5 m (left) and 4 m (right), both
// with a cross slope of -2 % (edges at 99.930 and 99.920), cut and fill
// slopes of ratio 2 (a rise of 0.5 m per metre outwards in cut, a fall of
// 0.5 in fill), 100 m long from the edges.
#include <gtest/gtest.h>

#include "roadwork/SeccionSencillaReplanteo.h"

namespace {

// Checks the geometry behind the simple-section stake-out with one hand-worked section and no
// dialog or instrument. The inputs built here go through ConstruirSeccionSencilla together with a
// side and a measured elevation, and the calculated section that comes back is then asked for the
// offset to aim at, the elevation to compare the rod with and the points to draw. The side and the
// measured elevation are fixed when the section is built, because they decide whether its slope is
// cut or fill, so each case builds a section of its own.
SeccionReplanteo_t Datos()
{
    SeccionReplanteo_t d;
    d.anchoIzquierdo = 3.5;
    d.anchoDerecho = 4.0;
    d.pendienteDesmonte = 0.5;
    d.pendienteTerraplen = -0.5;
    return d;
}

SeccionSencillaCalculada_t Seccion(int lado, double zMedida)
{
    return ConstruirSeccionSencilla(Datos(), 100.0, -0.02, -0.02, lado, zMedida);
}

TEST(SeccionSencillaReplanteo, TheRodsSideHasADeadBandOnTheAxis)
{
    // The band is closed at 0.0001 m: exactly that offset still counts as the axis on both sides,
    // and 0.00011 already belongs to a side.
    struct Caso {
        double desplazamiento;
        LadoSeccion lado;
    } casos[] = {
        {0.0, LADO_EJE},         {0.00005, LADO_EJE},        {0.0001, LADO_EJE},
        {-0.0001, LADO_EJE},     {0.00011, LADO_DERECHO},    {-0.00011, LADO_IZQUIERDO},
        {0.0002, LADO_DERECHO},  {-12.0, LADO_IZQUIERDO},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LadoDesplazamiento(c.desplazamiento), c.lado) << c.desplazamiento;
}

TEST(SeccionSencillaReplanteo, TheSlopeOfTheRodsSideMeetsItsElevation)
{
    // The target is the edge offset plus the height difference over the slope, signed by side: on
    // the left, (98.93 - 99.93) / -0.5 = 2, giving -(3.5 + 2) = -5.5. Cut needs a rod strictly
    // above the edge; a tie takes fill.
    struct Caso {
        const char* porque;
        int lado;
        double zMedida;
        double pendiente;
        int hay;
        double objetivo;
    } casos[] = {
        {"right, 1.08 m above the edge: cut, 2.16 m out", LADO_DERECHO, 101.0, 0.5, 1, 6.16},
        {"right, at the edge's elevation: fill, at the edge", LADO_DERECHO, 99.92, -0.5, 1, 4.0},
        {"left, 1 m below the edge: fill, 2 m out", LADO_IZQUIERDO, 98.93, -0.5, 1, -5.5},
        {"left, 49.999 m above: cut, 99.998 m out", LADO_IZQUIERDO, 149.929, 0.5, 1, -103.498},
        {"right, 100.08 m above: past the slope's 100 m", LADO_DERECHO, 200.0, 0.5, 0, 0.0},
        {"left, 60 m below: past the slope's 100 m", LADO_IZQUIERDO, 39.93, -0.5, 0, 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        const SeccionSencillaCalculada_t s = Seccion(c.lado, c.zMedida);
        EXPECT_DOUBLE_EQ(s.pendiente, c.pendiente);
        EXPECT_NEAR(s.cotaBordeIzquierdo, 99.93, 1e-9);
        EXPECT_NEAR(s.cotaBordeDerecho, 99.92, 1e-9);
        double objetivo = 0.0;
        EXPECT_EQ(DesplazamientoObjetivoSeccion(&objetivo, s, c.zMedida), c.hay);
        if (c.hay) {
            EXPECT_NEAR(objetivo, c.objetivo, 1e-9);
        }
    }
}

TEST(SeccionSencillaReplanteo, TheRodIsComparedWithTheEdgeOrTheSectionUnderIt)
{
    // Mode 0 ignores the offset, while mode 1 evaluates the section at it. The measured elevation
    // only picks the slope: a rod at 97.0 and -5.5 gets 99.93 - 0.5 * 2 = 98.93.
    struct Caso {
        const char* porque;
        int lado, modo;
        double desplazamiento, zMedida;
        int hay;
        double cota;
    } casos[] = {
        {"slope start: the edge, wherever the rod", LADO_DERECHO, 0, 7.0, 101.0, 1, 99.92},
        {"slope start on the left", LADO_IZQUIERDO, 0, -9.0, 98.0, 1, 99.93},
        {"perpendicular, on the cut slope", LADO_DERECHO, 1, 6.16, 101.0, 1, 101.0},
        {"perpendicular, on the fill slope", LADO_IZQUIERDO, 1, -5.5, 97.0, 1, 98.93},
        {"perpendicular, on the platform", LADO_DERECHO, 1, 2.0, 100.5, 1, 99.96},
        {"perpendicular, at the slope's far end", LADO_DERECHO, 1, 104.0, 101.0, 1, 149.92},
        {"perpendicular, past the slope's 100 m: nothing under the rod", LADO_DERECHO, 1, 150.0, 101.0, 0, 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        double cota = 0.0;
        EXPECT_EQ(CotaComparacionSeccion(&cota, Seccion(c.lado, c.zMedida), c.modo, c.desplazamiento), c.hay);
        if (c.hay) {
            EXPECT_NEAR(cota, c.cota, 1e-9);
        }
    }
}

TEST(SeccionSencillaReplanteo, TheViewShowsFivePoints)
{
    Punto3D p[5];
    PuntosVistaSeccionSencilla(p, SeccionSencillaCalculada_t{}, 3.5, 4.0);
    // The outer points lie at three times each half width, even before a section exists.
    const double x[5] = {-10.5, -3.5, 0.0, 4.0, 12.0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(p[i].x, x[i]) << i;
        EXPECT_DOUBLE_EQ(p[i].y, 0.0) << "before the first measurement: elevation 0";
    }
    PuntosVistaSeccionSencilla(p, Seccion(LADO_DERECHO, 101.0), 3.5, 4.0);
    // The slope of the rod's side is drawn on both sides: 7 m and 8 m outwards at 0.5 rise 3.5 and
    // 4.
    const double z[5] = {99.93 + 3.5, 99.93, 100.0, 99.92, 99.92 + 4.0};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(p[i].y, z[i], 1e-9) << i;
}

} // namespace
