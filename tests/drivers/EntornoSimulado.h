#pragma once
// A driver library loaded through the program's holder, its port the
// pseudo-terminal of a simulator playing family F, on a clock that moves only
// when someone sleeps.
#include <memory>
#include <string>

#include "tests/TestFolders.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/drivers/EntornoGts.h"

namespace ostrel::testing {

template <class F>
class PruebaDriverSimulada : public ::testing::Test {
protected:
    // Starts the simulator with one prism in its site, the telescope on it.
    void SetUp() override
    {
        platform::InstallClock(reloj);
        ASSERT_TRUE(simulador.Iniciar());
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().sitio.push_back(prisma);
        simulador.Modelo().ApuntarA(simulador.Modelo().sitio[0]);
    }
    void TearDown() override
    {
        driver.Descargar();
        simulador.Detener();
        platform::InstallClock(nullptr);
    }
    void Conectar(const char* libreria)
    {
        ASSERT_EQ(driver.Cargar((BuiltProgramFolder() + "/" + libreria + ".dll").c_str()), 1);
        const std::string& d = simulador.Dispositivo();
        ASSERT_EQ(driver.AbreCom(std::u16string(d.begin(), d.end()).c_str(), 9600, 8, 0, 0, 0), 1);
        simulador.EsperarReposo();
    }
    // Points the telescope at the prism again (after the station moved).
    void Apuntar()
    {
        simulador.EsperarReposo();
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().ApuntarA(simulador.Modelo().sitio[0]);
    }

    // 30 m east and 40 m north of the station: 50 m away on the ground.
    sim::PuntoPrisma prisma {"P1", 30, 40, 2};
    std::shared_ptr<RelojPrueba> reloj = RelojQueCede();
    F* familia = new F;
    sim::Simulador simulador {std::unique_ptr<sim::Familia>(familia)};
    MessageBoxRecorder cajas;
    DriverEstacion driver;
    double hz = -1, v = -1, d = -1;
};

} // namespace ostrel::testing
