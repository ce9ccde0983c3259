// Serves one simulated Topcon GTS instrument on a pseudo-terminal until
// interrupted. The first line of output is the device to open (map a port
// name to it in the program folder's ports.ini).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "tools/instrument-sim/FamiliaGts.h"
#include "tools/instrument-sim/Simulador.h"

namespace {
volatile std::sig_atomic_t terminar = 0;
void AlTerminar(int) { terminar = 1; }
}

int main()
{
    using namespace ostrel::sim;
    Simulador sim(std::make_unique<FamiliaGts>());
    {
        ModeloInstrumento& m = sim.Modelo();
        m.sitio = {{"1", 100.0, 0.0, 1.2}, {"2", 0.0, 80.0, -0.5}, {"3", -60.0, -60.0, 2.0},
                   {"4", 150.0, 150.0, 0.0}};
        m.ruidoDistancia = 0.002;
        m.ruidoAngular = 0.0003;
        m.duracionGiro = 1500;
        m.ApuntarA(m.sitio[0]);
    }
    if (!sim.Iniciar()) {
        std::fprintf(stderr, "instrument-sim: no pseudo-terminal could be opened\n");
        return 1;
    }
    std::signal(SIGINT, AlTerminar);
    std::signal(SIGTERM, AlTerminar);
    std::printf("%s\n", sim.Dispositivo().c_str());
    std::fflush(stdout);
    while (!terminar)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
