// ET_Murvik and ET_Brastel against the simulator's SET family and its instrument model.
#include "tests/drivers/EntornoSimulado.h"
#include "tools/instrument-sim/FamiliaSokkia.h"

namespace ostrel::testing {
namespace {

class SokkiaSimulada : public PruebaDriverSimulada<sim::FamiliaSokkia> {};

TEST_F(SokkiaSimulada, StationAndCircleSetThenMeasuredPrism)
{
    for (const char* libreria : {"ET_Murvik", "ET_Brastel"}) {
        Conectar(libreria);
        ASSERT_EQ(driver.EnviaCoordsBase(0, 0, 1), 1) << libreria;
        ASSERT_EQ(driver.EnviaAlturaAparato(1.5), 1) << libreria;
        Apuntar();
        ASSERT_EQ(driver.OrientaAparato(123.4), 1) << libreria;
        simulador.EsperarReposo();
        ASSERT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1) << libreria;
        EXPECT_NEAR(hz, 123.4, 1e-4) << libreria;
        EXPECT_NEAR(d, 50, 2e-3) << libreria;  // the prism 30 E, 40 N of the station
        ASSERT_EQ(driver.LecturaAngular(&hz, &v), 1) << libreria;
        EXPECT_NEAR(hz, 123.4, 1e-4) << libreria;
        auto bloqueo = simulador.Bloquear();
        EXPECT_EQ(simulador.Modelo().estacionZ, 1) << libreria;
        EXPECT_EQ(simulador.Modelo().alturaAparato, 1.5) << libreria;
        bloqueo.unlock();
        driver.Descargar();
    }
}

TEST_F(SokkiaSimulada, InjectedFaults)
{
    struct Caso {
        const char* libreria;
        sim::Fallo fallo;
        int desde;
        int angular;  // LecturaAngular's result under the fault
    };
    for (const Caso& c : {Caso {"ET_Murvik", sim::Fallo::SinRespuesta, 0, 0},
                          Caso {"ET_Murvik", sim::Fallo::LineaVacia, 0, 0},
                          Caso {"ET_Murvik", sim::Fallo::Colgar, 5, 0},
                          Caso {"ET_Brastel", sim::Fallo::SinRespuesta, 0, 0},
                          Caso {"ET_Brastel", sim::Fallo::LineaVacia, 0, 0},
                          Caso {"ET_Brastel", sim::Fallo::Colgar, 12, 0}}) {
        Conectar(c.libreria);
        simulador.Inyectar(c.fallo, 1, c.desde);
        hz = v = -1;
        EXPECT_EQ(driver.LecturaAngular(&hz, &v), c.angular) << c.libreria << " " << static_cast<int>(c.fallo);
        EXPECT_EQ(v, -1);  // no reading leaves the outputs as they were
        driver.Descargar();
        if (c.fallo == sim::Fallo::Colgar) {
            simulador.Detener();
            ASSERT_TRUE(simulador.Iniciar());
        }
    }
}

} // namespace
} // namespace ostrel::testing
