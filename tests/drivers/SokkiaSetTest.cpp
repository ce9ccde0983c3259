// ET_Murvik and ET_Brastel through the program's binding, against a scripted
// SET instrument on a pseudo-terminal.
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "InstrumentoPty.h"
#include "platform/DynamicLibrary.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"

namespace ostrel::testing {
namespace {

// The SET 3100 full reply: Hz 123.45 678, V 050.00 000, slope 12.345 m.
const std::string LecturaFija = "ABCDEF123.45 678     050.00 000    00012345 0\r";

// "Mmm dd yyyy", as the compiler writes its date: a month's short name, the
// day blank-padded, the year.
bool EsFechaDelCompilador(const std::string& texto)
{
    const std::string meses = "JanFebMarAprMayJunJulAugSepOctNovDec";
    auto digito = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t mes = meses.find(texto.substr(0, 3));
    return texto.size() == 11 && mes != std::string::npos && mes % 3 == 0 && texto[3] == ' '
        && (texto[4] == ' ' || (texto[4] >= '1' && texto[4] <= '3')) && digito(texto[5]) && texto[6] == ' '
        && digito(texto[7]) && digito(texto[8]) && digito(texto[9]) && digito(texto[10]);
}

class SokkiaSet : public PruebaDriverPty {
protected:
    double hz = -1, v = -1, d = -1;
};

TEST_F(SokkiaSet, MurvikReadsAnglesBetweenDC1AndDC2)
{
    Conectar("ET_Murvik");
    instrumento.Responder("\x11", "0,950000,1234567\r");
    ASSERT_EQ(driver.LecturaAngular(&hz, &v), 1);
    EXPECT_EQ(instrumento.Recibido(), "\x11\x12");
    EXPECT_NEAR(v, 95.0, 1e-9);
    EXPECT_NEAR(hz, 123.4567, 1e-9);
}

TEST_F(SokkiaSet, MurvikFullReadingTakesFixedColumnsAndGivesTheHorizontalDistance)
{
    Conectar("ET_Murvik");
    instrumento.Responder("A", LecturaFija);
    ASSERT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1);
    EXPECT_EQ(instrumento.Recibido(), "A");
    EXPECT_NEAR(hz, 123.45678, 1e-9);
    EXPECT_NEAR(v, 50.0, 1e-9);
    EXPECT_NEAR(d, std::sin(3.141592654 / 4) * 12.345, 1e-9);

    // At 100 gon the horizontal distance is the slope distance; a reply
    // that does not reach the distance is no reading.
    instrumento.Reiniciar();
    instrumento.Responder("A", "ABCDEF000.00 000     100.00 000    00012345\r");
    ASSERT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1);
    EXPECT_NEAR(d, 12.345, 1e-9);
    instrumento.Reiniciar();
    instrumento.Responder("A", "ABCDEF200.00 000\r");
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);
    EXPECT_NEAR(hz, 0, 1e-9);
    EXPECT_NEAR(d, 12.345, 1e-9);
}

TEST_F(SokkiaSet, MurvikLogsAnEmptyFullReply)
{
    const std::string carpeta = PrivateFolder();
    char anterior[4096];
    ASSERT_NE(getcwd(anterior, sizeof anterior), nullptr);
    ASSERT_EQ(chdir(carpeta.c_str()), 0);
    // The same entry whatever line end the instrument is set to.
    std::string esperado;
    for (const char* fin : {"\r", "\n", "\r\n"}) {
        Conectar("ET_Murvik");
        instrumento.Reiniciar();
        instrumento.Responder("A", fin);
        hz = 1, v = 2, d = 3;
        EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);
        esperado += "\nH=1.0000 V=2.0000, DR=3.000\n";
        driver.Descargar();
    }
    std::ifstream log("zzz.txt");
    std::stringstream texto;
    texto << log.rdbuf();
    EXPECT_EQ(texto.str(), esperado);
    ASSERT_EQ(chdir(anterior), 0);
}

TEST_F(SokkiaSet, MurvikReadingFaults)
{
    Conectar("ET_Murvik");
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);  // silent instrument
    EXPECT_EQ(instrumento.Recibido(), "\x11");     // no DC2 after a missing reply
    instrumento.Responder("\x11", "\r");
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0);  // empty reply
    instrumento.Responder("A", std::string(90, '1') + "\r");
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);  // too long
    instrumento.Colgar();
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);
}

TEST_F(SokkiaSet, SetUpCommands)
{
    struct Caso {
        const char* libreria;
        std::function<int(DriverEstacion&)> orden;
        std::string bytes;
    };
    const std::vector<Caso> casos = {
        {"ET_Murvik", [](DriverEstacion& e) { return e.OrientaAparato(123.4); }, "%\r/Dc 123.4000\rXg\r"},
        {"ET_Murvik", [](DriverEstacion& e) { return e.OrientaAparato(-5); }, "%\r/Dc -5.0000\rXg\r"},
        {"ET_Murvik", [](DriverEstacion& e) { return e.EnviaCoordsBase(1, 2.5, -3); }, "/Da 1.000,2.500,-3.000\r"},
        {"ET_Murvik", [](DriverEstacion& e) { return e.EnviaAlturaAparato(1.55); }, "/De 1.550,,,\r"},
        {"ET_Brastel", [](DriverEstacion& e) { return e.OrientaAparato(5.5); }, "%\r/Dc 005.5000\rXg\r"},
        {"ET_Brastel", [](DriverEstacion& e) { return e.OrientaAparato(0); }, "%\r/Dc 000.0000\rXg\r"},
        {"ET_Brastel", [](DriverEstacion& e) { return e.OrientaAparato(50); }, "%\r/Dc 050.0000\rXg\r"},
        {"ET_Brastel", [](DriverEstacion& e) { return e.OrientaAparato(123.4); }, "%\r/Dc 123.4000\rXg\r"},
        {"ET_Brastel", [](DriverEstacion& e) { return e.EnviaCoordsBase(1, 2.5, -3); },
         "%\r/Da 1.000,2.500,-3.000\rXg\r"},
        {"ET_Brastel", [](DriverEstacion& e) { return e.EnviaAlturaAparato(1.55); }, "%\r/De 1.550,,,\rXg\r"},
    };
    for (const Caso& c : casos) {
        Conectar(c.libreria);
        EXPECT_EQ(c.orden(driver), 1) << c.bytes;
        EXPECT_EQ(instrumento.Recibido(), c.bytes);
        driver.Descargar();
    }
}

TEST_F(SokkiaSet, BrastelReadsCommaSeparatedFields)
{
    struct Caso {
        const char* nombre;
        bool completa;
        std::string respuesta;
        int resultado;
        double hz, v, d;  // -1: left as it was
    };
    // The distance of the reply is the slope distance: the program gets it reduced.
    const double reducida = std::sin(95.1234 * std::numbers::pi / 200) * 12.345;
    const std::vector<Caso> casos = {
        {"full", true, "a,b,c,d,12.345,95.1234,210.0000\r", 1, 210, 95.1234, reducida},
        {"full, blank after a field", true, "a,b,c,d,12.345 m,95.1234 g,210.0000\r", 1, 210, 95.1234, reducida},
        {"full, no distance", true, "a,b,c,d,0,95.1234,210.0000\r", 0, -1, -1, -1},
        {"full, no horizontal", true, "a,b,c,d,12.345,95.1234\r", 0, -1, -1, -1},
        {"full, empty", true, "\r", 0, -1, -1, -1},
        {"full, too few fields", true, "a,b,c\r", 0, -1, -1, -1},
        {"full, silent", true, "", 0, -1, -1, -1},
        {"angles", false, "a,b,c,d,95.1234,210.0000\r", 1, 210, 95.1234, -1},
        // Without both angles there is no reading: 1 would pass the old angles on as fresh ones.
        {"angles, vertical only", false, "a,b,c,d,95.1234\r", 0, -1, -1, -1},
        {"angles, none", false, "a,b,c,d\r", 0, -1, -1, -1},
        {"angles, empty", false, "\r", 0, -1, -1, -1},
        {"angles, silent", false, "", 0, -1, -1, -1},
        {"angles, too few fields", false, "a,b\r", 0, -1, -1, -1},
        {"angles, too long", false, std::string(85, '9') + "\r", 0, -1, -1, -1},
    };
    for (const Caso& c : casos) {
        Conectar("ET_Brastel");
        instrumento.Reiniciar();
        instrumento.Responder(c.completa ? "Eb\r" : "Ee\r", c.respuesta);
        hz = v = d = -1;
        EXPECT_EQ(c.completa ? driver.LecturaCompleta(&hz, &v, &d) : driver.LecturaAngular(&hz, &v), c.resultado)
            << c.nombre;
        EXPECT_EQ(instrumento.Recibido(), c.completa ? "Eb\r" : "Ee\r") << c.nombre;
        EXPECT_NEAR(hz, c.hz, 1e-9) << c.nombre;
        EXPECT_NEAR(v, c.v, 1e-9) << c.nombre;
        EXPECT_NEAR(d, c.d, 1e-9) << c.nombre;
        driver.Descargar();
    }
}

TEST_F(SokkiaSet, BrastelBluetoothTimeOutIsAFailure)
{
    // Over Bluetooth a read waits up to a second for its first byte and the
    // input is not drained; a silent instrument still ends in no reading
    // once the 10 s are up, never in a reading of nothing.
    Cargar("ET_Brastel");
    ASSERT_EQ(driver.ConexionBluetooth(1), 1);
    // A port that is not there is told as such in Bluetooth mode too.
    EXPECT_EQ(driver.AbreCom(u"/dev/ostrel-no-such-port", 9600, 8, 0, 0, 0), 0);
    EXPECT_EQ(cajas.Texts(), std::vector<std::string> {"El puerto de comunicaciones especificado no existe"});
    ASSERT_EQ(driver.AbreCom(instrumento.Puerto().c_str(), 9600, 8, 0, 0, 0), 1);
    hz = v = d = -1;
    for (bool completa : {false, true}) {
        const std::int64_t antes = Ahora();
        EXPECT_EQ(completa ? driver.LecturaCompleta(&hz, &v, &d) : driver.LecturaAngular(&hz, &v), 0) << completa;
        EXPECT_GE(Ahora() - antes, 10000) << completa;
        EXPECT_LT(Ahora() - antes, 13000) << completa;
    }
    EXPECT_EQ(instrumento.Recibido(), "Ee\rEb\r");
    EXPECT_EQ(hz, -1);
    EXPECT_EQ(v, -1);
    EXPECT_EQ(d, -1);
    // Then the instrument answers: the same link reads.
    instrumento.Responder("Ee\r", "a,b,c,d,95.1234,210.0000\r");
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 1);
    EXPECT_NEAR(hz, 210, 1e-9);
}

TEST_F(SokkiaSet, BrastelTellsItsBuildDate)
{
    auto modulo = platform::LoadLibrary(BuiltProgramFolder() + "/ET_Brastel.so");
    ASSERT_NE(modulo, nullptr);
    auto fecha = reinterpret_cast<int (*)(char*)>(platform::GetProcAddress(modulo, "fechaCompilacionDll"));
    ASSERT_NE(fecha, nullptr);
    char texto[32];
    std::memset(texto, 'x', sizeof texto);
    EXPECT_EQ(fecha(texto), 1);
    EXPECT_TRUE(EsFechaDelCompilador(texto)) << texto;
    platform::FreeLibrary(modulo);
}

} // namespace
} // namespace ostrel::testing
