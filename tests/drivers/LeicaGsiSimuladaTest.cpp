// ET_Sorvel, ET_Dranel and ET_Corvik against the simulator's GSI online family
// and its instrument model.
#include "tests/drivers/EntornoSimulado.h"
#include "tools/instrument-sim/FamiliaGsi.h"

namespace ostrel::testing {
namespace {

class LeicaSimulada : public PruebaDriverSimulada<sim::FamiliaGsi> {};

TEST_F(LeicaSimulada, CircleSetThenMeasuredPrism)
{
    for (const char* libreria : {"ET_Sorvel", "ET_Dranel", "ET_Corvik"}) {
        Conectar(libreria);
        ASSERT_EQ(driver.EnviaCoordsBase(0, 0, 1.5), 1) << libreria;
        Apuntar();
        ASSERT_EQ(driver.OrientaAparato(50), 1) << libreria;
        ASSERT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1) << libreria;
        EXPECT_NEAR(hz, 50, 1e-5) << libreria;
        EXPECT_NEAR(d, 50, 1e-3) << libreria;  // the prism 30 E, 40 N of the station
        auto bloqueo = simulador.Bloquear();
        EXPECT_EQ(simulador.Modelo().estacionZ, 1.5) << libreria;
        bloqueo.unlock();
        driver.Descargar();
    }
}

TEST_F(LeicaSimulada, InjectedFaults)
{
    Conectar("ET_Sorvel");
    // Type and distance answered, the angles never.
    simulador.Inyectar(sim::Fallo::SinRespuesta, 1);
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);
    simulador.Inyectar(sim::Fallo::LineaVacia, 1);
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);  // an empty line is no reading, never one of zeros
    EXPECT_EQ(v, -1);
    simulador.Inyectar(sim::Fallo::Colgar, 1, 10);
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);  // half a line and the far end gone: no reading
    EXPECT_TRUE(cajas.shown.empty());
}

} // namespace
} // namespace ostrel::testing
