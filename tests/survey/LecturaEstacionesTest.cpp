// The rules of a station reading without a window: the face a zenith angle
// belongs to, the face II check, the field-book lines, the direction an
// automatic orientation sets and the comparison of forward and reciprocal
// readings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "survey/LecturaEstaciones.h"

namespace {

TEST(LecturaEstaciones, TheZenithAngleDecidesTheFace)
{
    const struct {
        double cenital;
        int cara;
        const char* porque;
    } casos[] = {
        {0.0, LECTURA_CIRCULO_DIRECTO, "the bottom of face I"},
        {98.7654, LECTURA_CIRCULO_DIRECTO, "an ordinary face I sight"},
        {200.0, LECTURA_CIRCULO_DIRECTO, "200 itself is face I"},
        {200.0001, LECTURA_DESCARTADA, "just past face I"},
        {204.9999, LECTURA_DESCARTADA, "between the faces"},
        {205.0, LECTURA_CIRCULO_INVERSO, "the start of face II"},
        {301.2746, LECTURA_CIRCULO_INVERSO, "an ordinary face II sight"},
        {395.0, LECTURA_CIRCULO_INVERSO, "the end of face II"},
        {395.0001, LECTURA_DESCARTADA, "past face II"},
        {-0.0001, LECTURA_DESCARTADA, "below the circle"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CaraLecturaEstacion(c.cenital), c.cara) << c.porque << " (" << c.cenital << ")";
}

TEST(LecturaEstaciones, FaceTwoMustMatchItsFaceOneWithinFiveCentigon)
{
    const struct {
        double directo, inverso;
        int corresponde;
        const char* porque;
    } casos[] = {
        {98.7654, 301.2746, 1, "0.04 gon apart"},
        {98.7654, 301.2946, 0, "0.06 gon apart"},
        {100.0, 300.05, 1, "exactly 0.05 passes"},
        {100.0, 299.95, 1, "exactly 0.05 on the other side"},
        {100.0, 300.0501, 0, "just over 0.05"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CirculoInversoCorresponde(c.directo, c.inverso), c.corresponde) << c.porque;
}

TEST(LecturaEstaciones, AutomaticOrientationAimsOppositeTheDirectionBack)
{
    // Station (1000, 1000), target (1000, 1100): from the target back to the
    // station is 200 gon, so the circle is set to 0 on the target.
    EXPECT_DOUBLE_EQ(DireccionHaciaObjetivo(200.0), 0.0);
    EXPECT_DOUBLE_EQ(DireccionHaciaObjetivo(50.0), 250.0);
    EXPECT_DOUBLE_EQ(DireccionHaciaObjetivo(350.0), 150.0);
}

TEST(LecturaEstaciones, ForwardAndReciprocalReadingsCompared)
{
    const struct {
        double dIda, dVuelta, zIda, zVuelta;
        double media, errorD, zMedio, errorZ;
        const char* porque;
    } casos[] = {
        {100.010, 100.000, 1.234, -1.230, 100.005, 0.005, 1.232, -0.002, "uphill forward"},
        {100.010, 100.000, -0.500, 0.520, 100.005, 0.005, -0.510, 0.010, "downhill forward keeps its sign"},
        {250.123, 250.131, 0.0, 0.0, 250.127, 0.004, 0.0, 0.0, "level"},
    };
    for (const auto& c : casos) {
        const ComprobacionReciproca r = CompararLecturasReciprocas(c.dIda, c.dVuelta, c.zIda, c.zVuelta);
        EXPECT_NEAR(r.distanciaMedia, c.media, 1e-9) << c.porque;
        EXPECT_NEAR(r.errorDistancia, c.errorD, 1e-9) << c.porque;
        EXPECT_NEAR(r.desnivelMedio, c.zMedio, 1e-9) << c.porque;
        EXPECT_NEAR(r.errorDesnivel, c.errorZ, 1e-9) << c.porque;
    }
}

} // namespace
