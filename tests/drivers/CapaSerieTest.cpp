// The shared serial layer and GTS fields, driven directly over the simulator's
// line, and the line codes the program's own port and the drivers both take.
#include <termios.h>

#include "EntornoGts.h"
#include "drivers/common/Gts.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/common/TramaTopcon.h"
#include "instrument/PuertoSeriePropio.h"
#include "tests/TestFolders.h"

namespace ostrel::testing {
namespace {

using namespace ostrel::drivers;

TEST(TramaTopcon, CheckTextIsTheXorOfTheCommandAsThreeDigits)
{
    struct Caso {
        const char* comando;
        const char* bcc;
    };
    for (Caso c : {Caso{"Z10", "091"}, Caso{"C", "067"}, Caso{"J", "074"}, Caso{"ZB1", "041"}, Caso{"TMS", "074"},
                   Caso{"Z42", "092"}, Caso{"Z41", "095"}, Caso{"Z44", "090"}, Caso{"T31", "086"}}) {
        char bcc[4];
        CalcularBCC(c.comando, bcc);
        EXPECT_STREQ(bcc, c.bcc) << c.comando;
    }
    EXPECT_EQ(TramaTopcon("Z10"), std::string("Z10091\x03"));
    EXPECT_EQ(std::string(TramaACK, 5), ACKf);
    EXPECT_EQ(std::string(TramaNAK, 5), NAKf);
}

TEST(CamposGts, AngleFields)
{
    struct Caso {
        const char* linea;
        gts::ReglaAngulos regla;
        int resultado;
        double v, hz;
    };
    const Caso casos[] = {
        {"?+00123456m0901234+1234567g", gts::ReglaAngulos::Completa, 1, 90.1234, 123.4567},
        {"<12345678+0000001g091\x03\r\n", gts::ReglaAngulos::Simple, 1, 123.45678, 0.0001},
        {"<0901234-1234567\r\n", gts::ReglaAngulos::Simple, 1, 90.1234, 123.4567},
        {"<0901234g", gts::ReglaAngulos::Simple, 0, 0, 0},
        {"<abc+def+g", gts::ReglaAngulos::Simple, 0, 0, 0},
        {"?+00123456 0901234+1234567g", gts::ReglaAngulos::Completa, 0, 0, 0},
        // A lost separator runs the horizontal field into the check text.
        {"<09012341234567g091\x03\r\n", gts::ReglaAngulos::Simple, 0, 0, 0},
        {"", gts::ReglaAngulos::Simple, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        double hz = 0, v = 0;
        EXPECT_EQ(gts::ParsearAngulos(c.linea, c.regla, &hz, &v), c.resultado) << c.linea;
        EXPECT_DOUBLE_EQ(v, c.v) << c.linea;
        EXPECT_DOUBLE_EQ(hz, c.hz) << c.linea;
    }
}

// A distance is every digit of its field up to the unit, in millimetres, and
// only in metres: a field that runs long, holds something else or ends in
// another unit is no distance, never the part of it that looks like one.
TEST(CamposGts, DistanceFieldIsReadWholeOrNotAtAll)
{
    struct Caso {
        const char* texto;
        int resultado;
        double metros;
    };
    const Caso casos[] = {
        {"?+00123456m0901234+1234567g", 1, 123.456},
        {"R+00001500m0901234+1234567g", 1, 1.5},
        {"?+999999999m0901234+1234567g", 1, 999999.999},
        {"?+0", 0, 0},
        {"?+1234567890m0901234+1234567g", 0, 0},
        {"?+0012x456m0901234+1234567g", 0, 0},
        {"?+00123456f0901234+1234567g", 0, 0},
        {"?-00123456m0901234+1234567g", 0, 0},
        {"<0901234+1234567g", 0, 0},
        {"", 0, 0},
    };
    for (const Caso& c : casos) {
        double metros = 0;
        EXPECT_EQ(gts::DistanciaMedida(c.texto, &metros), c.resultado) << c.texto;
        EXPECT_DOUBLE_EQ(metros, c.metros) << c.texto;
    }
}

// The same line codes through the program's own port and through a driver
// library's AbreCom: the two take and refuse the same ones.
class CodigosDeLinea : public EntornoGts {
protected:
    void SetUp() override { Preparar("ET_Pelmar.dll"); }
    void TearDown() override
    {
        CerrarPuertoSerie();
        EntornoGts::TearDown();
    }
};

TEST_F(CodigosDeLinea, ProgramAndDriversTakeAndRefuseTheSameCodes)
{
    struct Caso {
        const char* que;
        int baudios, bitsDatos, bitsParo, paridad, flujo;
        speed_t velocidad;  // the line's speed once taken; 0: refused
    };
    const Caso casos[] = {
        {"8N1", 4800, 8, 0, 0, 0, B4800},
        {"7E2, hardware handshake", 1200, 7, 2, 2, 1, B1200},
        {"odd, one and a half stop bits, software handshake", 2400, 7, 1, 1, 2, B2400},
        {"space; an unknown handshake keeps the port's", 19200, 8, 0, 4, 9, B19200},
        {"stop bits code 3", 9600, 8, 3, 0, 0, 0},
        {"negative stop bits code", 9600, 8, -1, 0, 0, 0},
        {"parity code 5", 9600, 8, 0, 5, 0, 0},
        {"negative parity code", 9600, 8, 0, -1, 0, 0},
        {"speed 0", 0, 8, 0, 0, 0, 0},
        {"a speed no port has", 12345, 8, 0, 0, 0, 0},
        {"9 data bits", 9600, 9, 0, 0, 0, 0},
        {"4 data bits", 9600, 4, 0, 0, 0, 0},
    };
    // The library's own entries: the holder would skip a close after a refused opening.
    platform::LibraryHandle modulo = platform::LoadLibrary(BuiltProgramFolder() + "/ET_Pelmar.dll");
    ASSERT_NE(modulo, nullptr);
    auto ladoDriver = reinterpret_cast<int (*)(const char16_t*, int, int, int, int, int)>(
        platform::GetProcAddress(modulo, "AbreCom"));
    auto cierraDriver = reinterpret_cast<int (*)()>(platform::GetProcAddress(modulo, "CierraCom"));
    ASSERT_TRUE(ladoDriver && cierraDriver);
    int refusados = 0;
    for (const Caso& c : casos) {
        const int esperado = c.velocidad ? 1 : 0;
        refusados += 1 - esperado;
        EXPECT_EQ(AbrirPuertoSerie(u"COM5:", c.baudios, c.bitsDatos, c.bitsParo, c.paridad, c.flujo), esperado)
            << "program: " << c.que;
        if (c.velocidad) {
            EXPECT_EQ(simulador.VelocidadLinea(), c.velocidad) << "program: " << c.que;
        }
        CerrarPuertoSerie();
        EXPECT_EQ(ladoDriver(u"COM5:", c.baudios, c.bitsDatos, c.bitsParo, c.paridad, c.flujo), esperado)
            << "driver: " << c.que;
        if (c.velocidad) {
            EXPECT_EQ(simulador.VelocidadLinea(), c.velocidad) << "driver: " << c.que;
        }
        cierraDriver();
    }
    platform::FreeLibrary(modulo);
    // The program's port fails quietly; the driver says so in its box.
    EXPECT_EQ(cajas, std::vector<std::string>(refusados, "Error en el puerto de comunicaciones"));
}

// Opening the port straight through the shared layer, with and without the
// Bluetooth switch of the libraries that honour it.
class AperturaPuerto : public EntornoGts {
protected:
    void SetUp() override
    {
        platform::InstallClock(reloj);
        carpeta = PrivateFolder();
        ASSERT_TRUE(simulador.Iniciar());
        EscribirMapa(simulador.Dispositivo());
    }
    void TearDown() override
    {
        CerrarPuerto();
        ModoBluetooth = 0;
        EntornoGts::TearDown();
    }
};

class LecturaRespuesta : public AperturaPuerto {
protected:
    void SetUp() override
    {
        AperturaPuerto::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(AbrirPuerto(u"COM5:", 9600, 8, 0, 0, 0, VarianteAbreCom{}), 1);
    }
    void Responder(const std::string& bytes)
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Enviar(bytes);
    }
    char buffer[gts::LIMITE_LINEA + 1];
};

TEST_F(LecturaRespuesta, LimitCountsTheCharactersBeforeTheTerminator)
{
    Responder(std::string(79, 'a') + "\n");
    EXPECT_EQ(gts::LeerLinea(buffer), 1);
    EXPECT_EQ(std::string(buffer), std::string(79, 'a') + "\n");
    // Too long: no part of it counts, and its tail is not taken for the next line.
    Responder(std::string(120, 'b') + "\nsiguiente\n");
    EXPECT_EQ(gts::LeerLinea(buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(gts::LeerLinea(buffer), 1);
    EXPECT_STREQ(buffer, "siguiente\n");
}

// The distance line of a full reading: acknowledged unless empty, and a
// distance only when its check holds and it is a distance record in metres.
TEST_F(LecturaRespuesta, DistanceLineIsAcknowledgedOrRefusedAndMustBeACheckedRecordInMetres)
{
    auto linea = [](const std::string& texto) { return T(texto) + "\r\n"; };
    std::string cambiada = linea("?+00123456m0901234+1234567g");
    cambiada[5] = '4';  // a digit changed under the check of the line as it was
    struct Caso {
        const char* que;
        std::string linea;
        int resultado;
        double distancia;
        const std::string& trama;
    };
    const Caso casos[] = {
        {"a distance", linea("?+00123456m0901234+1234567g"), 1, 123.456, ACKf},
        {"in feet", linea("?+00123456f0901234+1234567g"), 0, 0, ACKf},
        {"zero", linea("?+00000000m0901234+1234567g"), 0, 0, ACKf},
        {"a changed digit", cambiada, 0, 0, ACKf},
        {"no check", "?+00123456m0901234+1234567g\r\n", 0, 0, ACKf},
        {"an angle line: the distance mode refused", linea("<0901234+1234567g"), 0, 0, ACKf},
        {"empty", "\r\n", 0, 0, NAKf},
    };
    for (const Caso& c : casos) {
        Reposo();
        Responder(c.linea);
        double d = -1;
        EXPECT_EQ(gts::LeerLineaDistancia(&d), c.resultado) << c.que;
        EXPECT_DOUBLE_EQ(d, c.distancia) << c.que;
        EXPECT_EQ(Cable(), c.trama) << c.que;
    }
}

TEST_F(LecturaRespuesta, TimeOutCountsWholeSecondsAcrossAnHour)
{
    reloj = RelojQueCede((3600 - 5) * 1000LL);
    platform::InstallClock(reloj);
    Responder("sin fin");
    std::uint32_t antes = Ahora();
    EXPECT_EQ(gts::LeerLinea(buffer), 0);
    EXPECT_GE(Ahora() - antes, 19000u);
    EXPECT_LE(Ahora() - antes, 21000u);
    EXPECT_STREQ(buffer, "") << "a line that never ended is no reply";
}

TEST_F(LecturaRespuesta, HangUpEndsTheReadAtOnce)
{
    Responder("0901234+12");
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Colgar();
    }
    std::uint32_t antes = Ahora();
    EXPECT_EQ(gts::LeerLinea(buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_LT(Ahora() - antes, 20000u) << "the read did not wait for its time-out";
}

TEST_F(AperturaPuerto, ReadsAnswerAtOnceOrWithinASecondOverBluetooth)
{
    struct Caso {
        int bluetooth;
        bool honra;
        DWORD intervalo, multiplicador, constante;
    };
    const Caso casos[] = {
        {0, true, MAXDWORD, 0, 0},
        {1, true, MAXDWORD, MAXDWORD, 1000},
        {1, false, MAXDWORD, 0, 0},
    };
    for (const Caso& c : casos) {
        ModoBluetooth = c.bluetooth;
        ASSERT_EQ(AbrirPuerto(u"COM5:", 9600, 8, 0, 0, 0, VarianteAbreCom{.honraBluetooth = c.honra}), 1);
        platform::SerialTimeouts t;
        ASSERT_TRUE(ManejadorPuerto->GetTimeouts(t));
        EXPECT_EQ(t.read_interval, c.intervalo) << c.bluetooth << c.honra;
        EXPECT_EQ(t.read_multiplier, c.multiplicador) << c.bluetooth << c.honra;
        EXPECT_EQ(t.read_constant, c.constante) << c.bluetooth << c.honra;
        EXPECT_EQ(t.write_multiplier, 0u) << c.bluetooth << c.honra;
        EXPECT_EQ(t.write_constant, 0u) << c.bluetooth << c.honra;
        EXPECT_EQ(CerrarPuerto(), 1);
    }
}

} // namespace
} // namespace ostrel::testing
