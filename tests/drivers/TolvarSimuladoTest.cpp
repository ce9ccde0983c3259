// ET_Tolvar against the simulator's Geodimeter 400 series and its instrument model.
#include "tests/drivers/EntornoSimulado.h"
#include "tools/instrument-sim/FamiliaGeodimetro.h"

namespace ostrel::testing {
namespace {

class TolvarSimulado : public PruebaDriverSimulada<sim::FamiliaGeodimetro> {
protected:
    void SetUp() override
    {
        prisma.z = 3;
        PruebaDriverSimulada::SetUp();
        Conectar("ET_Tolvar");
    }
};

TEST_F(TolvarSimulado, CircleSetThenMeasuredPrism)
{
    ASSERT_EQ(driver.OrientaAparato(-0.5), 1);
    ASSERT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1);
    EXPECT_NEAR(hz, 399.5, 1e-4);
    EXPECT_NEAR(d, 50, 2e-3);  // horizontal: the prism 30 E, 40 N, 3 m up
    EXPECT_LT(v, 100);
}

TEST_F(TolvarSimulado, InjectedFaults)
{
    // One silent reply and one empty line: the later tries still read.
    simulador.Inyectar(sim::Fallo::SinRespuesta, 1);
    simulador.Inyectar(sim::Fallo::LineaVacia, 1);
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1);
    EXPECT_NEAR(d, 50, 2e-3);
    // Every reply lost: ten tries, then no reading.
    simulador.Inyectar(sim::Fallo::SinRespuesta, 10);
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);
    simulador.Inyectar(sim::Fallo::Colgar, 1, 14);
    d = -1;
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);
    EXPECT_EQ(d, -1);
}

} // namespace
} // namespace ostrel::testing
