// The rod moved by hand through a text file: the station it names, the
// circle it sets and the prism the telescope follows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/testing/TestEnvironment.h"
#include "tools/instrument-sim/JalonVirtual.h"

namespace ostrel::testing {
namespace {

// Checks the virtual rod by rewriting its text file and letting Actualizar carry the contents into
// an instrument model, whose angles and distance are then read. The first test follows the circle
// offset through an absent, a new, a repeated and an edited line; the second turns the telescope
// to face II. The order of steps matters, since rod and model keep their state from one update to
// the next.
void Escribir(const std::string& ruta, const std::string& texto)
{
    std::ofstream(ruta) << texto;
}

// The rod 30 m east and 40 m north of the station: azimuth 40.966553 gon.
TEST(JalonVirtual, TheCircleLineSetsTheCircleOnlyWhenItsValueChanges)
{
    const std::string ruta = std::string(PrivateFolder()) + "jalon.txt";
    sim::ModeloInstrumento modelo;
    sim::JalonVirtual jalon(ruta);

    Escribir(ruta, "estacion 1000 2000 100 1.5\n1030 2040 101.8\n");
    jalon.Actualizar(modelo, 0);
    EXPECT_NEAR(modelo.LecturaHorizontal(), 40.966553, 1e-6) << "no circle line: the circle is left as it was";
    EXPECT_EQ(modelo.alturaAparato, 1.5);

    Escribir(ruta, "estacion 1000 2000 100 1.5\ncirculo -55.0869\n1030 2040 101.8\n");
    jalon.Actualizar(modelo, 0);
    EXPECT_NEAR(modelo.LecturaHorizontal(), 40.966553 - 55.0869 + 400.0, 1e-6) << "reading = azimuth + offset";

    // The file still holds -55.0869; applying it again would give 385.879653 here instead of 0.
    modelo.FijarCirculo(0.0);
    jalon.Actualizar(modelo, 0);
    EXPECT_NEAR(modelo.LecturaHorizontal(), 0.0, 1e-6) << "a circle set through the instrument stays";

    Escribir(ruta, "estacion 1000 2000 100 1.5\ncirculo 10\n1030 2040 101.8\n");
    jalon.Actualizar(modelo, 0);
    EXPECT_NEAR(modelo.LecturaHorizontal(), 50.966553, 1e-6) << "an edited offset is set again";
}

TEST(JalonVirtual, TheTelescopeFollowsTheRodOnTheFaceItIsOn)
{
    const std::string ruta = std::string(PrivateFolder()) + "jalon_caras.txt";
    sim::ModeloInstrumento modelo;
    sim::JalonVirtual jalon(ruta);
    Escribir(ruta, "estacion 1000 2000 100 1.5\ncirculo 0\n1030 2040 101.8\n");
    jalon.Actualizar(modelo, 0);
    const double h = modelo.LecturaHorizontal();
    const double v = modelo.LecturaVertical();
    EXPECT_LT(v, 200.0);

    // The same direction on face II: half a circle round, with the vertical angle mirrored. The
    // unchanged rod must not bring the telescope back to face I.
    modelo.IniciarGiro(h + 200.0, 400.0 - v, 0);
    jalon.Actualizar(modelo, 0);
    EXPECT_NEAR(modelo.LecturaHorizontal(), h + 200.0, 1e-9);
    EXPECT_NEAR(modelo.LecturaVertical(), 400.0 - v, 1e-9);
    EXPECT_GT(modelo.Distancia(), 0.0) << "the prism seen on face II";
}

} // namespace
} // namespace ostrel::testing
