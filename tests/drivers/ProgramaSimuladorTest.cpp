// The instrument-sim program: it names its device first, then answers there
// as the family chosen on its command line.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "EntornoGts.h"
#include "tests/TestFolders.h"

namespace ostrel::testing {
namespace {

// The program running with `argumentos`, its standard output read here.
class ProgramaSimulador {
public:
    explicit ProgramaSimulador(std::vector<std::string> argumentos)
    {
        const std::string programa = BuiltProgramFolder() + "/instrument-sim";
        int tubo[2];
        if (::pipe(tubo) != 0)
            return;
        hijo = ::fork();
        if (hijo == 0) {
            ::dup2(tubo[1], 1);
            ::close(tubo[0]);
            std::vector<char*> argv;
            argumentos.insert(argumentos.begin(), "instrument-sim");
            for (std::string& a : argumentos)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(programa.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(tubo[1]);
        salida = ::fdopen(tubo[0], "r");
    }
    ~ProgramaSimulador()
    {
        Terminar();
        if (salida)
            std::fclose(salida);
    }

    // The first line of output, without its end; empty when there is none.
    std::string PrimeraLinea()
    {
        char linea[256] = {};
        if (!salida || !std::fgets(linea, sizeof linea, salida))
            return {};
        std::string texto(linea);
        texto.erase(texto.find_last_not_of('\n') + 1);
        return texto;
    }

    // Stops the program (when still running) and answers its exit status.
    int Terminar()
    {
        if (hijo <= 0)
            return estado;
        ::kill(hijo, SIGTERM);
        ::waitpid(hijo, &estado, 0);
        hijo = -1;
        return estado;
    }
    int Esperar()
    {
        if (hijo > 0) {
            ::waitpid(hijo, &estado, 0);
            hijo = -1;
        }
        return estado;
    }

private:
    pid_t hijo = -1;
    FILE* salida = nullptr;
    int estado = -1;
};

// Reads up to `cuantos` bytes, each within the port's time-out.
std::string LeerDelPuerto(platform::SerialPort& puerto, std::size_t cuantos, char fin = '\0')
{
    std::string respuesta;
    char byte;
    std::size_t leidos = 0;
    while (respuesta.size() < cuantos && puerto.Read(&byte, 1, &leidos) && leidos == 1) {
        respuesta += byte;
        if (fin && byte == fin)
            break;
    }
    return respuesta;
}

platform::SerialTimeouts EsperaDe(DWORD ms)
{
    platform::SerialTimeouts esperas;
    esperas.read_constant = ms;
    return esperas;
}

TEST(ProgramaSimulador, NamesItsDeviceAndAnswersTheAngleModeCommand)
{
    ProgramaSimulador programa({});
    const std::string dispositivo = programa.PrimeraLinea();

    platform::SerialPort puerto;
    ASSERT_TRUE(puerto.Open(dispositivo)) << dispositivo;
    ASSERT_TRUE(puerto.SetTimeouts(EsperaDe(2000)));
    const std::string orden = T("Z10");
    ASSERT_TRUE(puerto.Write(orden.data(), orden.size()));
    EXPECT_EQ(LeerDelPuerto(puerto, 20, '\n'), ACKf + "\r\n");
    puerto.Close();

    const int estado = programa.Terminar();
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
}

TEST(ProgramaSimulador, TheRc2FamilyAcknowledgesTheStartAndStreamsRecords)
{
    ProgramaSimulador programa({"--familia", "rc2", "--periodo", "20"});
    const std::string dispositivo = programa.PrimeraLinea();

    platform::SerialPort puerto;
    ASSERT_TRUE(puerto.Open(dispositivo)) << dispositivo;
    ASSERT_TRUE(puerto.SetTimeouts(EsperaDe(2000)));
    const std::string orden = T("F211");
    ASSERT_TRUE(puerto.Write(orden.data(), orden.size()));
    EXPECT_EQ(LeerDelPuerto(puerto, 20, '\n'), ACKf + "\r\n");
    const std::string registro = LeerDelPuerto(puerto, 62);
    ASSERT_EQ(registro.size(), 62u);
    EXPECT_EQ(registro.substr(0, 2), "Q+");
    EXPECT_EQ(registro.substr(60), "\r\n");
    puerto.Close();

    const int estado = programa.Terminar();
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
}

TEST(ProgramaSimulador, AnUnknownFamilyOrPeriodIsRefusedWithoutADevice)
{
    for (std::vector<std::string> argumentos : {std::vector<std::string> {"--familia", "leica"},
                                               std::vector<std::string> {"--familia", "rc2", "--periodo", "0"},
                                               std::vector<std::string> {"--periodo"}}) {
        ProgramaSimulador programa(argumentos);
        EXPECT_EQ(programa.PrimeraLinea(), "") << argumentos[0];
        const int estado = programa.Esperar();
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 2) << argumentos[0];
    }
}

} // namespace
} // namespace ostrel::testing
