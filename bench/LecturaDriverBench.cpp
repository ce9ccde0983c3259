// A full reading (angles and distance) through the program's driver holder,
// ET_Pelmar and the instrument simulator, which answers at once. The
// reader's 100 ms pauses while a reply is on its way are the protocol's;
// on a clock that only counts them (and yields a moment to the simulator)
// what is left is the driver's own cost per reading.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include "instrument/DriverEstacion.h"
#include "platform/Clock.h"
#include "platform/SerialPort.h"
#include "tools/instrument-sim/FamiliaGts.h"
#include "tools/instrument-sim/Simulador.h"

namespace {

class RelojContador : public ostrel::platform::ManualClock {
public:
    void SleepFor(std::uint32_t ms) override
    {
        ManualClock::SleepFor(ms);
        dormido += ms;
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    std::uint64_t dormido = 0;
};

void LecturaCompleta(benchmark::State& state, bool relojReal)
{
    using namespace ostrel;
    sim::Simulador simulador(std::make_unique<sim::FamiliaGts>());
    {
        auto& m = simulador.Modelo();
        m.sitio = {{"1", 30.0, 40.0, 0.0}};
        m.ApuntarA(m.sitio[0]);
    }
    if (!simulador.Iniciar()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    auto reloj = std::make_shared<RelojContador>();
    if (!relojReal)
        platform::InstallClock(reloj);
    std::string mapa = (std::filesystem::temp_directory_path() / ("ostrel-bench-ports-" + std::to_string(::getpid()) + ".ini")).string();
    FILE* f = std::fopen(mapa.c_str(), "w");
    std::fprintf(f, "COM5=%s\n", simulador.Dispositivo().c_str());
    std::fclose(f);
    platform::SetSerialPortMapFile(mapa);
    std::string libreria = OSTREL_BIN_DIR "/ET_Pelmar.dll";
    if (!DriverEstacionActual.Cargar(libreria.c_str()) || !DriverEstacionActual.AbreCom(u"COM5:", 9600, 8, 0, 0, 0)) {
        state.SkipWithError("driver not loaded");
        return;
    }
    double hz, v, d;
    for (auto _ : state) {
        if (DriverEstacionActual.LecturaCompleta(&hz, &v, &d) != 1)
            state.SkipWithError("reading failed");
        // The answer to the closing angle-mode frame is never read: let it
        // come before the next reading clears the input, as it does between
        // readings a person takes.
        state.PauseTiming();
        simulador.EsperarReposo();
        state.ResumeTiming();
        benchmark::DoNotOptimize(d);
    }
    state.counters["pausas_ms"] = benchmark::Counter(static_cast<double>(reloj->dormido),
                                                     benchmark::Counter::kAvgIterations);
    DriverEstacionActual.Descargar();
    platform::InstallClock(nullptr);
    platform::SetSerialPortMapFile("");
    std::filesystem::remove(mapa);
}

} // namespace

BENCHMARK_CAPTURE(LecturaCompleta, pausas_contadas, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(LecturaCompleta, reloj_real, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_MAIN();
