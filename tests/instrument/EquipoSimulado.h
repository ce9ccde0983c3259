#pragma once
// A Topcon GTS instrument on "COM5:" (or another family), played by the
// instrument simulator on a pseudo-terminal and started through the driver
// library ET_Pelmar (or the family's) as the program starts it: prism mode, no prism constant, no earth curvature or
// sea-level terms, the status line switched on by the user, angles shown in
// gon, the station state cleared.
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "app/Unidades.h"
#include "platform/Files.h"
#include "platform/SerialPort.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/TestFolders.h"
#include "tests/drivers/EntornoGts.h"
#include "tests/instrument/EntornoEquipo.h"

namespace ostrel::testing {

class EquipoSimulado : public EntornoEquipo {
protected:
    // Another family, with the driver library that speaks it, where a test
    // needs one.
    explicit EquipoSimulado(std::unique_ptr<sim::Familia> familia = std::make_unique<sim::FamiliaGts>(),
                            const char* libreria = "ET_Pelmar.dll")
        : simulador(std::move(familia)), driver(libreria)
    {
    }

    // The instrument stands on `estacion`, `alturaAparato` metres above it,
    // its circle reading `desfase` gon more than the azimuths.
    void Arrancar(const sim::PuntoPrisma& estacion, double alturaAparato, double desfase)
    {
        // Manual time that moves on only once the simulator has answered.
        reloj->alAvanzar = [asiento = asiento] { asiento->Asentar(); };
        asiento->Vincular(&simulador);
        platform::InstallClock(reloj);
        ASSERT_TRUE(simulador.Iniciar());
        const std::string mapa = carpeta + "ports.ini";
        platform::ReplaceFileContents(mapa, "COM5=" + simulador.Dispositivo() + "\n");
        platform::SetSerialPortMapFile(mapa);
        {
            auto bloqueo = simulador.Bloquear();
            sim::ModeloInstrumento& m = simulador.Modelo();
            m.estacionX = estacion.x;
            m.estacionY = estacion.y;
            m.estacionZ = estacion.z;
            m.alturaAparato = alturaAparato;
            m.desfaseCirculo = desfase;
        }
        ConfiguracionActual.Puerto = 5;
        ConfiguracionActual.CtePrisma = 0.0;
        ConfiguracionActual.CoefEsfericidad = 0;
        ConfiguracionActual.CorNivelMar = 0;
        ConfiguracionActual.lecturaConPrisma = 1;
        // A real driver library, from the program folder.
        std::strcpy(CarpetaPrograma, (BuiltProgramFolder() + "/").c_str());
        ConfigurarDriver(driver.c_str());
        ASSERT_EQ(IniciarEquipo(), 1);
        // Start-up leaves the status line off for this driver; the user
        // switched it on, so the measuring dialogs poll the instrument.
        ConfiguracionActual.mostrarBarraEstado = 1;
        GuardarConfiguracion(ConfiguracionActual);
        UnidadAngulos = 1;
        EstadoEstacion = EstadoEstacion_t{};
        FactorEscala = 1.0;
    }

    // Starts the instrument on `estacion` and sets the station up there, its
    // coordinates known and the prism `alturaPrisma` metres up the pole, as
    // the features that reduce from the current station need it.
    void ArrancarEstacionado(const sim::PuntoPrisma& estacion, double alturaAparato, double alturaPrisma)
    {
        ASSERT_NO_FATAL_FAILURE(Arrancar(estacion, alturaAparato, 0.0));
        PuntoEstacion = Punto3D{estacion.x, estacion.y, estacion.z};
        AlturaAparato = alturaAparato;
        AlturaPrisma = alturaPrisma;
        EstacionEstablecida = 1;
    }

    void TearDown() override
    {
        // The status line's worker may still be in the driver.
        EsperarFinLinea(linea);
        EntornoEquipo::TearDown();
        simulador.Detener();
        // A thread still asleep on the clock no longer reaches the simulator.
        asiento->Vincular(nullptr);
        platform::SetSerialPortMapFile("");
        platform::InstallClock(nullptr);
    }

    // The status line of the measuring dialog `d`, waited for at the end.
    void RecordarLinea(DialogDriver& d) { linea = dynamic_cast<CDialogoBRENZO&>(d.Dialog()).Linea(); }

    // Every step of the manual clock first waits (real time) until the
    // simulator has answered all it was sent. Otherwise a time-out runs out
    // in a few milliseconds while a busy machine keeps the simulator's thread
    // off the processor: the reply then comes late, and the next exchange
    // takes it for its own (a closing frame's acknowledgement read as the
    // acknowledgement of the next request puts every line after it one out).
    // Shared with the clock, which a worker may still sleep on after the test.
    class Asiento {
    public:
        void Vincular(sim::Simulador* s)
        {
            std::lock_guard cerrojo(mutex);
            simulador = s;
        }
        void Asentar()
        {
            std::lock_guard cerrojo(mutex);
            if (simulador)
                simulador->EsperarReposo();
        }

    private:
        std::mutex mutex;
        sim::Simulador* simulador = nullptr;
    };
    std::shared_ptr<Asiento> asiento = std::make_shared<Asiento>();

    // Long sleeps go in steps, each giving real time, so that the status
    // line's closing waits let its worker finish an instrument exchange.
    std::shared_ptr<RelojPrueba> reloj = [] {
        auto r = RelojQueCede();
        r->pasoMaximo = 25;
        return r;
    }();
    sim::Simulador simulador;
    std::string driver;
    std::shared_ptr<EstadoLinea> linea;
    ScriptedDialogs dialogos;
};

} // namespace ostrel::testing
