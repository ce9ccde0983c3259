// ET_Fenwo against the simulator's Trimble family and its instrument model.
#include <cmath>

#include "tests/drivers/EntornoSimulado.h"
#include "tools/instrument-sim/FamiliaTrimble.h"

namespace ostrel::testing {
namespace {

// Checks ET_Fenwo's readings against a simulated instrument, with sound records in four formats
// and then with injected faults. The base fixture starts the simulator and aims it at the prism;
// Conectar then loads the library and opens the port, so it must come before a reading. The
// simulator's model and family are touched only under its lock, in blocks that end before the next
// driver call.
class FenwoSimulado : public PruebaDriverSimulada<sim::FamiliaTrimble> {};

TEST_F(FenwoSimulado, SetUpThenMeasuredPrismInEveryRecordFormat)
{
    Conectar("ET_Fenwo");
    {
        auto bloqueo = simulador.Bloquear();
        EXPECT_EQ(familia->registrosClave, "!KSVR  |                 ZEN \n"
                                           "!KSMW  |          0.0005 gon \n"
                                           "!KSMS  |           0.001 m   \n");
    }
    // The telescope stays on the prism, so -100 comes back as 300, one turn of 400 gon added.
    ASSERT_EQ(driver.OrientaAparato(-100), 1);
    for (const char* formato : {"For R4", "For R5", "For M5", "For D3"}) {
        {
            auto bloqueo = simulador.Bloquear();
            familia->formato = formato;
        }
        ASSERT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1) << formato;
        EXPECT_NEAR(hz, 300, 1e-4) << formato;
        EXPECT_NEAR(v, 100 - std::atan2(2, 50) * 200 / M_PI, 1e-4) << formato;  // 2 m up, 50 m away
        EXPECT_NEAR(d, 50, 1e-3) << formato;
    }
}

TEST_F(FenwoSimulado, InjectedFaultsAndNoTarget)
{
    Conectar("ET_Fenwo");
    simulador.Inyectar(sim::Fallo::SinRespuesta, 1);
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);
    simulador.Inyectar(sim::Fallo::LineaVacia, 1);
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().azimut += 100;  // nothing in sight: an error record
    }
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);
    // It was -1 until now, so 0 shows that the failed reading cleared it.
    EXPECT_EQ(d, 0);
    simulador.Inyectar(sim::Fallo::Colgar, 1, 20);
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);
    EXPECT_EQ(hz, 0);
    EXPECT_EQ(v, 0);
}

} // namespace
} // namespace ostrel::testing
