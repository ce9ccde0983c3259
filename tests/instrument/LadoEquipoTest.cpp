// The program's own radio port and "confeq.dat", the settings file shared
// with the drivers' own settings dialogs.
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "EntornoEquipo.h"
#include "app/EstadoEstacion.h"
#include "instrument/FicheroConfeq.h"
#include "platform/SerialPort.h"

namespace ostrel::testing {
namespace {

using ::testing::IsEmpty;

// Runs the test in a private current folder, where "confeq.dat" lives.
class LadoEquipoTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        char actual[4096];
        anterior = getcwd(actual, sizeof actual);
        ASSERT_EQ(chdir(carpeta.c_str()), 0);
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(anterior.c_str()), 0);
        EntornoEquipo::TearDown();
    }
    static void EscribirConfeq(const std::string& contenido) { std::ofstream("confeq.dat") << contenido; }
    static std::string LeerConfeq()
    {
        std::ifstream f("confeq.dat");
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::string anterior;
};

TEST_F(LadoEquipoTest, ConfeqFileRoundTripsAndAShortFileFails)
{
    int medicion = 1, laser = 0;
    ASSERT_EQ(EscribirFicheroConfeq(&medicion, &laser), 1);
    EXPECT_EQ(LeerConfeq(), "1\n0\n");
    int a = -1, b = -1;
    EXPECT_EQ(LeerFicheroConfeq(&a, &b), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    EscribirConfeq("3\n");
    a = b = -1;
    EXPECT_EQ(LeerFicheroConfeq(&a, &b), 0);
    EXPECT_EQ(a, 3) << "values read before the failure stay";
    EXPECT_EQ(b, -1);

    ASSERT_EQ(EscribirFicheroConfeqRadio(1, 2, 3, 4, 5, 6), 1);
    EXPECT_EQ(LeerConfeq(), "1\n2\n3\n4\n6\n5\n") << "ranges kept vertical first";
    int v[6] = {};
    EXPECT_EQ(LeerFicheroConfeqRadio(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 1);
    EXPECT_EQ(v[4], 6);
}

TEST_F(LadoEquipoTest, DriverSettingsDialogChangesThePrismModeOfALeicaDriver)
{
    struct {
        const char* driver;
        const char* fichero;
        int conPrisma;
        double alturaPrisma;
    } casos[] = {
        {"ET_Sorvel.dll", "3\n1\n", 0, 0.0},
        {"ET_Dranel.dll", "2\n0\n", 1, 1.8},
        {"ET_Prueba.dll", "3\n1\n", 1, 1.8},
    };
    Conectar("ET_PruebaRC2.dll");
    for (const auto& caso : casos) {
        std::strcpy(ConfiguracionActual.Estacion, caso.driver);
        ConfiguracionActual.lecturaConPrisma = 1;
        AlturaPrisma = 1.8;
        EscribirConfeq(caso.fichero);
        guion.Reiniciar();
        EXPECT_EQ(ConfigurarEquipoDriver(), 1);
        EXPECT_EQ(guion.Entradas(), std::vector<std::string>{"ConfEquipo"});
        EXPECT_EQ(ConfiguracionActual.lecturaConPrisma, caso.conPrisma) << caso.driver;
        EXPECT_EQ(AlturaPrisma, caso.alturaPrisma) << caso.driver;
        EXPECT_EQ(ConfiguracionGuardada().lecturaConLaser, caso.fichero[2] - '0') << caso.driver;
    }
    AlturaPrisma = 0.0;
}

TEST_F(LadoEquipoTest, MissingConfeqIsWrittenFromTheConfiguration)
{
    Conectar("ET_PruebaRC2.dll");
    ConfiguracionActual.lecturaConPrisma = 0;
    ConfiguracionActual.lecturaConLaser = 1;
    EXPECT_EQ(ConfigurarEquipoDriver(), 1);
    EXPECT_EQ(LeerConfeq(), "0\n1\n");
}

// The radio driver's six lines are its own: its turning sense (line 2) is
// no laser pointer, and a file missing or of the two-line form gets the
// dialog's initial values, never two lines its dialog could not read.
TEST_F(LadoEquipoTest, RadioDriverSettingsDialogKeepsItsFileToItself)
{
    Conectar("ET_PruebaRC2.dll");
    std::strcpy(ConfiguracionActual.Estacion, "ET_Gravok.dll");
    ConfiguracionActual.lecturaConLaser = 0;
    GuardarConfiguracion(ConfiguracionActual);
    const struct {
        const char* que;
        const char* antes;  // nullptr: no file
        const char* despues;
    } casos[] = {
        {"six lines", "3\n1\n1\n1\n12\n45\n", "3\n1\n1\n1\n12\n45\n"},
        {"no file", nullptr, "1\n0\n0\n1\n20\n20\n"},
        {"the two-line form", "0\n1\n", "1\n0\n0\n1\n20\n20\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        std::remove("confeq.dat");
        if (c.antes)
            EscribirConfeq(c.antes);
        guion.Reiniciar();
        EXPECT_EQ(ConfigurarEquipoDriver(), 1);
        EXPECT_EQ(guion.Entradas(), std::vector<std::string>{"ConfEquipo"});
        EXPECT_EQ(ConfiguracionGuardada().lecturaConLaser, 0);
        EXPECT_EQ(ConfiguracionActual.lecturaConLaser, 0);
        EXPECT_EQ(LeerConfeq(), c.despues);
    }
}

TEST_F(LadoEquipoTest, FrameOnAClosedPortIsSentNowhereAtOnce)
{
    CerrarPuertoSerie();
    const DWORD inicio = GetTickCount();
    EXPECT_EQ(EnviarTramaPuertoSerie("Kt93"), 1);
    EXPECT_EQ(GetTickCount(), inicio) << "no pause";
    EXPECT_EQ(AbrirPuertoSerie(u"COM97:", 9600, 8, 0, 0, 0), 0);
    EXPECT_THAT(cuadros.Texts(), IsEmpty()) << "no message box";
}

TEST_F(LadoEquipoTest, FrameGoesOutWithItsMarkersAfterAPause)
{
    int maestro = -1, esclavo = -1;
    char nombre[256];
    ASSERT_EQ(openpty(&maestro, &esclavo, nombre, nullptr, nullptr), 0);
    const std::string mapa = carpeta + "ports.ini";
    std::ofstream(mapa) << "COM7=" << nombre << "\n";
    platform::SetSerialPortMapFile(mapa);

    ASSERT_EQ(AbrirPuertoSerie(u"COM7:", 9600, 8, 0, 0, 0), 1);
    EXPECT_EQ(PuertoSerieAbierto(), 1);
    const DWORD inicio = GetTickCount();
    EXPECT_EQ(EnviarTramaPuertoSerie("\x02Kt93"), 1);
    EXPECT_EQ(GetTickCount() - inicio, 2000u);
    char recibido[16] = {};
    const ssize_t n = read(maestro, recibido, sizeof recibido);
    EXPECT_EQ(std::string(recibido, n > 0 ? n : 0), "\x02\x02Kt93\x03") << "STX twice when the text has one";

    ASSERT_EQ(write(maestro, "OK\r", 3), 3);
    char linea[81];
    EXPECT_EQ(LeerLineaPuertoSerie(linea, 80, '\r'), 1);
    EXPECT_STREQ(linea, "OK\r");
    EXPECT_EQ(LeerLineaPuertoSerie(linea, 80, '\r'), 0) << "nothing more within the time-out";

    EXPECT_EQ(CerrarPuertoSerie(), 1);
    EXPECT_EQ(CerrarPuertoSerie(), 0);
    platform::SetSerialPortMapFile("");
    close(esclavo);
    close(maestro);
}

} // namespace
} // namespace ostrel::testing
