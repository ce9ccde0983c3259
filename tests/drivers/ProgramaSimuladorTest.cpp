// The instrument-sim program: it names its device first, then answers there
// as the family chosen on its command line.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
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

// Whether the port is in exclusive mode: an ordinary user's opening is
// refused, and the superuser's sees the mode set.
bool Exclusivo(const std::string& dispositivo)
{
    const int fd = ::open(dispositivo.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return errno == EBUSY;
    int exclusivo = 0;
    ::ioctl(fd, TIOCGEXCL, &exclusivo);
    ::close(fd);
    return exclusivo != 0;
}

bool ExclusivoDentroDe(const std::string& dispositivo, bool esperado, int ms)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (Exclusivo(dispositivo) != esperado && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return Exclusivo(dispositivo) == esperado;
}

// The simulator keeps the port's other side open, so the exclusive mode a
// program sets would outlive a program killed while it held the port (the
// kernel ends it only at the last close) and the next start be told the
// port is in use. The simulator ends it once nothing holds the device's
// lock, and keeps it while a program holds the port; a program started
// again on the same simulator then opens the port and is answered.
TEST(ProgramaSimulador, APortLeftExclusiveByAProgramKilledIsFreedForTheNext)
{
    ProgramaSimulador programa({});
    const std::string dispositivo = programa.PrimeraLinea();
    ASSERT_FALSE(dispositivo.empty());
    {
        platform::SerialPort puerto;
        ASSERT_TRUE(puerto.Open(dispositivo)) << puerto.ErrorText();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_TRUE(Exclusivo(dispositivo)) << "held while the program holds the port";
    }
    EXPECT_FALSE(Exclusivo(dispositivo)) << "a port closed is free at once";

    // A program that takes the port as the platform does, then is killed.
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const char* ruta = dispositivo.c_str();
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        const int fd = ::open(ruta, O_RDWR | O_NOCTTY | O_NONBLOCK);
        const char listo = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::ioctl(fd, TIOCEXCL) == 0 ? 's' : 'n';
        if (::write(tubo[1], &listo, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ASSERT_GT(hijo, 0);
    ::close(tubo[1]);
    char listo = 0;
    ASSERT_EQ(::read(tubo[0], &listo, 1), 1);
    ::close(tubo[0]);
    EXPECT_EQ(listo, 's');
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(Exclusivo(dispositivo)) << "kept while the program lives";
    ::kill(hijo, SIGKILL);
    ::waitpid(hijo, nullptr, 0);
    EXPECT_TRUE(ExclusivoDentroDe(dispositivo, false, 3000)) << "still exclusive after the program was killed";

    platform::SerialPort puerto;
    ASSERT_TRUE(puerto.Open(dispositivo)) << puerto.ErrorText();
    ASSERT_TRUE(puerto.SetTimeouts(EsperaDe(2000)));
    const std::string orden = T("Z10");
    ASSERT_TRUE(puerto.Write(orden.data(), orden.size()));
    EXPECT_EQ(LeerDelPuerto(puerto, 20, '\n'), ACKf + "\r\n");
}

} // namespace
} // namespace ostrel::testing
