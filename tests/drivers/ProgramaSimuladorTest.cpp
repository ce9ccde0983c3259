// The instrument-sim program: it names its device first, then answers there
// as the family chosen on its command line.
#include <csignal>
#include <cstdio>
#include <functional>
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

// The instrument set as the command line says: its line end, a Trimble's
// record with its slope distance and left-aligned values, a refused circle.
TEST(ProgramaSimulador, PlaysTheInstrumentAsTheCommandLineSetsIt)
{
    struct Caso {
        std::vector<std::string> argumentos;
        std::string orden;
        char fin;  // the reply is read up to this byte
        std::function<void(const std::string&)> comprobar;
    };
    const std::vector<Caso> casos = {
        {{"--familia", "gsi"}, "GET/M/WI21/WI22\r", '\r',
         [](const std::string& r) { EXPECT_EQ(r.substr(r.size() - 2), " \r"); }},
        {{"--familia", "gsi", "--fin", "crlf"}, "GET/M/WI21/WI22\r", '\n',
         [](const std::string& r) { EXPECT_EQ(r.substr(r.size() - 3), " \r\n"); }},
        {{"--familia", "sokkia", "--fin", "lf"}, "Ee\r", '\n',
         [](const std::string& r) {
             EXPECT_EQ(r.back(), '\n');
             EXPECT_EQ(r.find('\r'), std::string::npos) << r;
         }},
        {{"--familia", "trimble", "--formato", "M5", "--inclinada", "--izquierda"}, "FMR\r\n", '\n',
         [](const std::string& r) {
             ASSERT_GE(r.size(), 66u) << r;
             EXPECT_EQ(r.substr(49, 2), "SD");
             EXPECT_NE(r[52], ' ') << "left-aligned: " << r;
         }},
        {{"--familia", "sokkia", "--rechaza-circulo"}, "/Dc 10.0000\r", '\x15',
         [](const std::string& r) { EXPECT_EQ(r, "\x15"); }},
    };
    for (const Caso& c : casos) {
        ProgramaSimulador programa(c.argumentos);
        platform::SerialPort puerto;
        ASSERT_TRUE(puerto.Open(programa.PrimeraLinea())) << c.argumentos[1];
        ASSERT_TRUE(puerto.SetTimeouts(EsperaDe(2000)));
        ASSERT_TRUE(puerto.Write(c.orden.data(), c.orden.size()));
        c.comprobar(LeerDelPuerto(puerto, 200, c.fin));
        puerto.Close();
    }
}

TEST(ProgramaSimulador, AnUnknownFamilyOrPeriodIsRefusedWithoutADevice)
{
    for (std::vector<std::string> argumentos : {std::vector<std::string> {"--familia", "leica"},
                                               std::vector<std::string> {"--familia", "rc2", "--periodo", "0"},
                                               std::vector<std::string> {"--fin", "crcr"},
                                               std::vector<std::string> {"--periodo"}}) {
        ProgramaSimulador programa(argumentos);
        EXPECT_EQ(programa.PrimeraLinea(), "") << argumentos[0];
        const int estado = programa.Esperar();
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 2) << argumentos[0];
    }
}

} // namespace
} // namespace ostrel::testing
