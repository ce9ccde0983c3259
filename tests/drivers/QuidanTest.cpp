// ET_Quidan through the program's binding, against a scripted Geodimeter 600
// on a pseudo-terminal with exact bytes.
#include <atomic>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "InstrumentoPty.h"
#include "platform/DynamicLibrary.h"
#include "platform/UiThread.h"
#include "tests/TestFolders.h"
#include "tests/drivers/LecturaQuidan.h"

namespace ostrel::testing {
namespace {

// The scripted instrument answers a request at its CR; the LF after it is
// only recorded.
const std::string ConDistancia = "RG0\r\n7=123.4567\r\n8=095.0000\r\n9=10.000\r\n>";
const std::string SoloAngulos = "RG\r\n7=123.4567\r\n8=095.0000\r\n>";

class Quidan : public PruebaDriverPty {
protected:
    void TearDown() override
    {
        reloj->AbrirCompuerta();
        PruebaDriverPty::TearDown();
    }
    // Holds the driver's sleeps until the reading dialog's script lets them go.
    void Cerrar() { reloj->CerrarCompuerta(); }

    double hz = -1, v = -1, d = -1;
};

TEST_F(Quidan, PositioningGoesByItsDecoratedNameAndTheSwitchesAnswerTheirValues)
{
    Cargar("ET_Quidan");
    EXPECT_EQ(driver.ConexionBluetooth(1), 1);
    EXPECT_EQ(driver.AltaPrecision(1), 0);
    EXPECT_EQ(driver.Tiene(ENTRADA_Posicionar), 0);
    auto modulo = platform::LoadLibrary(BuiltProgramFolder() + "/ET_Quidan.so");
    ASSERT_NE(modulo, nullptr);
    EXPECT_NE(platform::GetProcAddress(modulo, "_Z10Posicionarddii"), nullptr);
    platform::FreeLibrary(modulo);
}

TEST_F(Quidan, AngleReadingTakesLabelsFromTheLinesAfterTheHeader)
{
    struct Caso {
        const char* nombre;
        std::string respuesta;
        int resultado;
        double hz, v;  // -1: left as it was
    };
    const std::vector<Caso> casos = {
        {"with distance", ConDistancia, 1, 123.4567, 95},
        {"angles only", SoloAngulos, 1, 123.4567, 95},
        {"label again in the third line: the later wins", "RG0\r\n7=1.0000\r\n8=95.0000\r\n7=2.0000 9=10.000\r\n>",
         1, 2, 95},
        // Without a "0" in the header no third line is read.
        {"third line not announced", "RG\r\n7=1.0000\r\n8=95.0000\r\n7=2.0000\r\n>", 1, 1, 95},
        {"labels 17 and 27 are not 7", "RG\r\n27=5.0000 17=6.0000 7=1.0000\r\n8=95.0000\r\n>", 1, 1, 95},
        // A reply without both angles is no reading, never the old values as new.
        {"no vertical angle", "RG\r\n7=1.0000\r\n9=95.0000\r\n>", 0, -1, -1},
        {"no label at all", "RG\r\nERR\r\nERR\r\n>", 0, -1, -1},
        {"silent", "", 0, -1, -1},
        {"two lines, then silence", "RG\r\n7=1.0000\r\n", 0, -1, -1},
        {"announced third line missing", "RG0\r\n7=1.0000\r\n8=95.0000\r\n>", 1, 1, 95},
        // A reply cut before its prompt may be one that comes late: no reading.
        {"cut before the prompt", "RG0\r\n7=1.0000\r\n8=95.0000\r\n", 0, -1, -1},
        {"line too long", "RG\r\n" + std::string(100, '7') + "\r\n8=1\r\n>", 0, -1, -1},
    };
    Conectar("ET_Quidan");
    for (const Caso& c : casos) {
        instrumento.Reiniciar();
        instrumento.Responder("RG\r", c.respuesta);
        hz = v = -1;
        EXPECT_EQ(driver.LecturaAngular(&hz, &v), c.resultado) << c.nombre;
        EXPECT_EQ(instrumento.Recibido(), "RG\r\n") << c.nombre;
        EXPECT_NEAR(hz, c.hz, 1e-9) << c.nombre;
        EXPECT_NEAR(v, c.v, 1e-9) << c.nombre;
        // Whatever was left of a reply is gone before the next request.
        instrumento.Reiniciar();
        instrumento.Responder("RG\r", SoloAngulos);
        EXPECT_EQ(driver.LecturaAngular(&hz, &v), 1) << c.nombre;
    }
}

TEST_F(Quidan, SetUpLabels)
{
    struct Caso {
        const char* nombre;
        std::function<int(DriverEstacion&)> orden;
        std::string bytes;
        int resultado;
        std::int64_t pausas;  // ms of sleeps besides waiting for the prompts
    };
    const std::vector<Caso> casos = {
        {"circle", [](DriverEstacion& e) { return e.OrientaAparato(-0.5); }, "WG,21=399.5000\r\n", 1, 500},
        {"circle of 5 gon", [](DriverEstacion& e) { return e.OrientaAparato(5); }, "WG,21=005.0000\r\n", 1, 500},
        {"stake-out azimuth", [](DriverEstacion& e) { return e.AzimutReplanteo(-100); }, "WG,27=300.0000\r\n", 1,
         3000},
        // The station goes Y, X, Z; the program is told 0 all the same.
        {"station", [](DriverEstacion& e) { return e.EnviaCoordsBase(1234.5, -20.25, 3); },
         "WG,37=-20.2500\r\nWG,38=1234.5000\r\nWG,39=003.0000\r\n", 0, 9000},
        {"height", [](DriverEstacion& e) { return e.EnviaAlturaAparato(1.55); }, "WG,2=001.5500\r\n", 0, 3000},
    };
    Conectar("ET_Quidan");
    for (const Caso& c : casos) {
        instrumento.Reiniciar();
        for (const char* etiqueta : {"21", "27", "37", "38", "39", "2"})
            for (const char* valor : {"399.5000", "005.0000", "300.0000", "-20.2500", "1234.5000", "003.0000",
                                      "001.5500"})
                instrumento.Responder(std::string("WG,") + etiqueta + "=" + valor + "\r", ">");
        const std::int64_t antes = Ahora();
        EXPECT_EQ(c.orden(driver), c.resultado) << c.nombre;
        EXPECT_EQ(instrumento.Recibido(), c.bytes) << c.nombre;
        const std::int64_t pausa = Ahora() - antes;
        EXPECT_GE(pausa, c.pausas) << c.nombre;
        EXPECT_LT(pausa, c.pausas + 1000) << c.nombre;
    }
    // No prompt: the entry goes on after the time-out.
    instrumento.Reiniciar();
    EXPECT_EQ(driver.OrientaAparato(1), 1);
    EXPECT_EQ(instrumento.Recibido(), "WG,21=001.0000\r\n");
}

TEST_F(Quidan, PositioningWritesTheAzimuthTwiceThenTurns)
{
    Conectar("ET_Quidan");
    auto modulo = platform::LoadLibrary(BuiltProgramFolder() + "/ET_Quidan.so");
    ASSERT_NE(modulo, nullptr);
    auto posicionar =
        reinterpret_cast<int (*)(double, double, int, int)>(platform::GetProcAddress(modulo, "_Z10Posicionarddii"));
    ASSERT_NE(posicionar, nullptr);
    instrumento.Responder("WG,27=100.0000\r", ">");
    instrumento.Responder("WG,26=100.0000\r", ">");
    instrumento.Responder("WS=PH5V5\r", ">");
    EXPECT_EQ(posicionar(100, 95, 0, 0), 1);
    EXPECT_EQ(instrumento.Recibido(), "WG,27=100.0000\r\nWG,26=100.0000\r\nWS=PH5V5\r\n");
    driver.CierraCom();
    EXPECT_EQ(posicionar(100, 95, 0, 0), 0);
    platform::FreeLibrary(modulo);
}

TEST_F(Quidan, FullReadingTriggersThenPollsUntilADistanceComes)
{
    Conectar("ET_Quidan");
    instrumento.Responder("TG\r", ">");
    instrumento.Responder("RG\r", SoloAngulos);
    instrumento.Responder("RG\r", SoloAngulos);
    instrumento.Responder("RG\r", ConDistancia);
    ScriptedDialogs dialogos;
    dialogos.Expect(LEYENDO_PUNTO, MirarLectura(*reloj, "quidan_leyendo_punto"));
    Cerrar();
    ASSERT_EQ(driver.LecturaCompleta(&hz, &v, &d), 1);
    EXPECT_EQ(instrumento.Recibido(), "TG\r\nRG\r\nRG\r\nRG\r\n");
    EXPECT_NEAR(hz, 123.4567, 1e-9);
    EXPECT_NEAR(v, 95, 1e-9);
    EXPECT_NEAR(d, std::sin(95 * std::numbers::pi / 200) * 10, 1e-9);
    EXPECT_NEAR(d, 9.9692, 1e-4);
    // 4 s before the first poll, half a second before each later one.
    EXPECT_GE(Ahora(), 5000);
    EXPECT_LT(Ahora(), 7000);
}

TEST_F(Quidan, FullReadingOfASilentInstrumentIsNoReading)
{
    Conectar("ET_Quidan");
    ScriptedDialogs dialogos;
    dialogos.Expect(LEYENDO_PUNTO, MirarLectura(*reloj, "quidan_leyendo_punto_sin_respuesta"));
    Cerrar();
    // The reading ends after its eight polls, and no reading came.
    ASSERT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);
    std::string esperado = "TG\r\n";
    for (int i = 0; i < 8; ++i)
        esperado += "RG\r\n";
    EXPECT_EQ(instrumento.Recibido(), esperado);
    EXPECT_EQ(hz, -1);
    EXPECT_EQ(v, -1);
    EXPECT_EQ(d, -1);
}

TEST_F(Quidan, FullReadingEndedFromOutsideLeavesNothingBehind)
{
    Conectar("ET_Quidan");
    instrumento.Responder("TG\r", ">");
    instrumento.Responder("RG\r", ConDistancia);
    ScriptedDialogs dialogos;
    dialogos.Expect(LEYENDO_PUNTO, MirarLectura(*reloj, "quidan_leyendo_punto_cancelada", IDCANCEL));
    Cerrar();
    EXPECT_EQ(driver.LecturaCompleta(&hz, &v, &d), 0);
    EXPECT_EQ(hz, -1);
    EXPECT_EQ(d, -1);
    // The worker's exchange is over when the entry returns (one poll at most:
    // the first brings the distance), and the link serves the next request.
    EXPECT_EQ(instrumento.Recibido().substr(0, 4), "TG\r\n");
    EXPECT_LE(instrumento.Recibido().size(), 8u);
    instrumento.Olvidar();
    EXPECT_EQ(driver.LecturaAngular(&hz, &v), 1);
    EXPECT_EQ(instrumento.Recibido(), "RG\r\n");
}

TEST_F(Quidan, FullReadingCalledFromAWorkerThread)
{
    // The program's measuring workers call the entry too: the dialog then
    // runs on the user-interface thread while the caller waits.
    Conectar("ET_Quidan");
    instrumento.Responder("TG\r", ">");
    instrumento.Responder("RG\r", ConDistancia);
    ScriptedDialogs dialogos;
    dialogos.Expect(LEYENDO_PUNTO, MirarLectura(*reloj, "quidan_leyendo_punto_desde_hilo"));
    Cerrar();
    std::atomic<int> resultado {-1};
    std::thread hilo([&] { resultado = driver.LecturaCompleta(&hz, &v, &d); });
    platform::ProcessEventsUntil([&] { return resultado >= 0; }, 10000);
    hilo.join();
    EXPECT_EQ(resultado, 1);
    EXPECT_NEAR(d, 9.9692, 1e-4);
}

} // namespace
} // namespace ostrel::testing
