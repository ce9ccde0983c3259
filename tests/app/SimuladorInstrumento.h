#pragma once
// The instrument simulator running as the program meets it: a process of
// its own playing one family on a pseudo-terminal, stopped when the test ends.
#include <csignal>
#include <cstdio>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/TestFolders.h"

namespace ostrel::testing {

class SimuladorInstrumento {
public:
    explicit SimuladorInstrumento(const char* familia)
    {
        const std::string programa = BuiltProgramFolder() + "/instrument-sim";
        int tubo[2];
        if (::pipe(tubo) != 0)
            return;
        hijo = ::fork();
        if (hijo == 0) {
            ::dup2(tubo[1], 1);
            ::close(tubo[0]);
            ::execl(programa.c_str(), "instrument-sim", "--familia", familia, nullptr);
            ::_exit(127);
        }
        ::close(tubo[1]);
        // Kept open while the simulator runs: it may write again.
        salida = ::fdopen(tubo[0], "r");
        char linea[256] = {};
        if (salida && std::fgets(linea, sizeof linea, salida))
            dispositivo = std::string(linea).substr(0, std::string(linea).find('\n'));
    }
    ~SimuladorInstrumento()
    {
        if (hijo > 0) {
            ::kill(hijo, SIGTERM);
            ::waitpid(hijo, nullptr, 0);
        }
        if (salida)
            std::fclose(salida);
    }
    SimuladorInstrumento(const SimuladorInstrumento&) = delete;
    SimuladorInstrumento& operator=(const SimuladorInstrumento&) = delete;

    // The pseudo-terminal to open; empty when the simulator did not start.
    std::string dispositivo;

private:
    pid_t hijo = -1;
    FILE* salida = nullptr;
};

} // namespace ostrel::testing
