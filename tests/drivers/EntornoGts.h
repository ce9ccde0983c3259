#pragma once
// A GTS driver library loaded through the program's holder, its port
// "COM5:" mapped to a simulator's pseudo-terminal, on a clock that moves
// only when someone sleeps (and then lets the simulator answer).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "instrument/DriverEstacion.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/SerialPort.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"
#include "tests/drivers/RelojPrueba.h"
#include "tools/instrument-sim/FamiliaGts.h"
#include "tools/instrument-sim/Simulador.h"

namespace ostrel::testing {

// Manual time; each sleep also gives the simulator's thread a moment of real
// time, so that a driver polling for a reply sees it come.
inline std::shared_ptr<RelojPrueba> RelojQueCede(std::int64_t inicioMs = 0)
{
    auto reloj = std::make_shared<RelojPrueba>(inicioMs);
    reloj->cesionMs = 1;
    return reloj;
}

inline std::string T(const std::string& comando) { return sim::FamiliaGts::Trama(comando); }
inline const std::string ACKf = std::string("\x06") + "006\x03";
inline const std::string NAKf = std::string("\x15") + "021\x03";

class EntornoGts : public ::testing::Test {
protected:
    void Preparar(const char* libreria)
    {
        platform::InstallClock(reloj);
        carpeta = PrivateFolder();
        ASSERT_TRUE(simulador.Iniciar());
        EscribirMapa(simulador.Dispositivo());
        platform::SetMessageBoxResponder([this](const platform::MessageBoxRequest& r) {
            cajas.push_back(r.text);
            return IDOK;
        });
        ASSERT_EQ(DriverEstacionActual.Cargar((BuiltProgramFolder() + "/" + libreria).c_str()), 1);
    }

    void TearDown() override
    {
        DriverEstacionActual.Descargar();
        simulador.Detener();
        platform::SetSerialPortMapFile("");
        platform::SetMessageBoxResponder(nullptr);
        platform::InstallClock(nullptr);
    }

    void EscribirMapa(const std::string& dispositivo)
    {
        std::string mapa = carpeta + "ports.ini";
        FILE* f = std::fopen(mapa.c_str(), "w");
        std::fprintf(f, "COM5=%s\nCOM9=%snoexiste\n", dispositivo.c_str(), carpeta.c_str());
        std::fclose(f);
        platform::SetSerialPortMapFile(mapa);
    }

    // Opens the link and starts the wire record afresh.
    void Conectar()
    {
        ASSERT_EQ(DriverEstacionActual.AbreCom(u"COM5:", 9600, 8, 0, 0, 0), 1);
        Reposo();
    }

    // Lets the simulator answer all it was sent, then clears its record.
    void Reposo()
    {
        simulador.EsperarReposo();
        simulador.Olvidar();
    }

    // What the driver wrote since the last Reposo, once the simulator took it all in.
    std::string Cable()
    {
        simulador.EsperarReposo();
        return simulador.Recibido();
    }

    void Apuntar(double lecturaH, double cenital)
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().azimut = lecturaH;
        simulador.Modelo().desfaseCirculo = 0;
        simulador.Modelo().cenital = cenital;
    }

    std::uint32_t Ahora() { return reloj->TickCount(); }

    std::shared_ptr<RelojPrueba> reloj = RelojQueCede();
    sim::Simulador simulador {std::make_unique<sim::FamiliaGts>()};
    std::string carpeta;
    std::vector<std::string> cajas;
};

} // namespace ostrel::testing
