// The instrument-sim program: it names its device first, then answers there.
#include <csignal>
#include <cstdio>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "EntornoGts.h"

namespace ostrel::testing {
namespace {

TEST(ProgramaSimulador, NamesItsDeviceAndAnswersTheAngleModeCommand)
{
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        ::dup2(tubo[1], 1);
        ::close(tubo[0]);
        ::execl(OSTREL_BIN_DIR "/instrument-sim", "instrument-sim", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(tubo[1]);
    FILE* salida = ::fdopen(tubo[0], "r");
    char linea[256] = {};
    ASSERT_NE(std::fgets(linea, sizeof linea, salida), nullptr);
    std::string dispositivo(linea);
    dispositivo.erase(dispositivo.find_last_not_of('\n') + 1);

    platform::SerialPort puerto;
    ASSERT_TRUE(puerto.Open(dispositivo)) << dispositivo;
    platform::SerialTimeouts esperas;
    esperas.read_constant = 2000;
    ASSERT_TRUE(puerto.SetTimeouts(esperas));
    const std::string orden = T("Z10");
    ASSERT_TRUE(puerto.Write(orden.data(), orden.size()));
    std::string respuesta;
    char byte;
    std::size_t leidos = 0;
    while (respuesta.size() < 20 && puerto.Read(&byte, 1, &leidos) && leidos == 1 && byte != '\n')
        respuesta += byte;
    EXPECT_EQ(respuesta, ACKf + "\r");
    puerto.Close();

    ::kill(hijo, SIGTERM);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    std::fclose(salida);
}

} // namespace
} // namespace ostrel::testing
