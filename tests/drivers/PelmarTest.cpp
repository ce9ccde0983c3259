// ET_Pelmar against the simulated GTS instrument: the exact bytes on the
// wire and the values the entries return.
#include <termios.h>

#include "EntornoGts.h"
#include "tests/TestFolders.h"

namespace ostrel::testing {
namespace {

class Pelmar : public EntornoGts {
protected:
    void SetUp() override { Preparar("ET_Pelmar.dll"); }
};

TEST_F(Pelmar, IsMotorised)
{
    EXPECT_EQ(DriverEstacionActual.EsRobotizada(), 1);
}

TEST_F(Pelmar, AngleReadingSelectsAngleModeRequestsAcknowledgesAndLeavesAngleMode)
{
    Conectar();
    Apuntar(123.4567, 90.1234);
    double hz = 0, v = 0;
    EXPECT_EQ(DriverEstacionActual.LecturaAngular(&hz, &v), 1);
    EXPECT_DOUBLE_EQ(hz, 123.4567);
    EXPECT_DOUBLE_EQ(v, 90.1234);
    EXPECT_EQ(Cable(), T("Z10") + T("C") + ACKf + T("Z10"));
}

TEST_F(Pelmar, AngleReadingWithAVerticalOfZeroFails)
{
    Conectar();
    Apuntar(50, 0);
    double hz = 0, v = 0;
    EXPECT_EQ(DriverEstacionActual.LecturaAngular(&hz, &v), 0);
}

TEST_F(Pelmar, FullReadingMeasuresToThePrismInSightInTheChosenDistanceMode)
{
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().sitio = {{"1", 30.0, 40.0, 0.0}};
        simulador.Modelo().ApuntarA(simulador.Modelo().sitio[0]);
    }
    Conectar();
    struct Caso {
        int fina;
        const char* orden;
    };
    for (Caso c : {Caso{0, "Z42"}, Caso{1, "Z44"}}) {
        DriverEstacionActual.AltaPrecision(c.fina);
        Reposo();
        double hz = 0, v = 0, d = 0;
        EXPECT_EQ(DriverEstacionActual.LecturaCompleta(&hz, &v, &d), 1);
        EXPECT_NEAR(d, 50.0, 0.0005);
        EXPECT_NEAR(hz, 40.9666, 0.0001);  // azimuth of (30, 40)
        EXPECT_NEAR(v, 100.0, 0.0001);
        EXPECT_EQ(Cable(), T("C") + ACKf + T(c.orden) + T("C") + ACKf + T("Z10")) << c.orden;
    }
}

TEST_F(Pelmar, FullReadingWithNoPrismInSightFailsWithDistanceZero)
{
    Conectar();
    Apuntar(10, 95);
    double hz = 0, v = 0, d = -1;
    EXPECT_EQ(DriverEstacionActual.LecturaCompleta(&hz, &v, &d), 0);
    EXPECT_EQ(d, 0);
}

TEST_F(Pelmar, CircleValueGoesWithoutLeadingZerosAndNegativeAnglesWrap)
{
    Conectar();
    struct Caso {
        double angulo;
        const char* orden;
        double lectura;
    };
    for (Caso c : {Caso{-50, "J+3500000g", 350}, Caso{12.3456, "J+123456g", 12.3456}, Caso{5.5, "J+55000g", 5.5}}) {
        Reposo();
        EXPECT_EQ(DriverEstacionActual.OrientaAparato(c.angulo), 1);
        EXPECT_EQ(Cable(), T("J") + T(c.orden)) << c.angulo;
        auto bloqueo = simulador.Bloquear();
        EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), c.lectura, 1e-9);
    }
}

TEST_F(Pelmar, StationCoordinatesAndHeightGoAsThreePlainLines)
{
    Conectar();
    EXPECT_EQ(DriverEstacionActual.EnviaCoordsBase(1000.5, 2000.25, 30.1234), 1);
    EXPECT_EQ(Cable(), "%\r/Da 1000.500,2000.250,30.123\rXg\r");
    Reposo();
    EXPECT_EQ(DriverEstacionActual.EnviaAlturaAparato(1.55), 1);
    EXPECT_EQ(Cable(), "%\r/De 1.550,,,\rXg\r");
    auto bloqueo = simulador.Bloquear();
    EXPECT_DOUBLE_EQ(simulador.Modelo().estacionY, 2000.25);
    EXPECT_DOUBLE_EQ(simulador.Modelo().alturaAparato, 1.55);
}

TEST_F(Pelmar, ReflectorModeFrameThenItsPause)
{
    Conectar();
    std::uint32_t antes = Ahora();
    EXPECT_EQ(DriverEstacionActual.DirectReflect(1), 1);
    EXPECT_GE(Ahora() - antes, 300u);
    EXPECT_EQ(Cable(), T("ZB1"));
    Reposo();
    EXPECT_EQ(DriverEstacionActual.DirectReflect(0), 1);
    EXPECT_EQ(Cable(), T("ZB0"));
    auto bloqueo = simulador.Bloquear();
    EXPECT_FALSE(simulador.Modelo().conPrisma);
}

TEST_F(Pelmar, PrismSearchSendsTheWindowVerticalFirstThenBothSearchSteps)
{
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().sitio = {{"1", 0.0, 100.0, 0.0}};
    }
    Conectar();
    Apuntar(395, 100);
    EXPECT_EQ(DriverEstacionActual.BusquedaPrisma(12.7, 8.2), 1);
    EXPECT_EQ(Cable(), T("ZSE14+21.10010100008001200080012" "2g") + T("T31") + T("T30"));
    auto bloqueo = simulador.Bloquear();
    EXPECT_NEAR(simulador.Modelo().azimut, 0.0, 1e-9);
}

TEST_F(Pelmar, TurnPollsTheMotorUntilItStops)
{
    Conectar();
    EXPECT_EQ(DriverEstacionActual.Posicionar(50, 95, 1, 1), 1);
    EXPECT_EQ(Cable(), T("TLA+0950000+0500000g") + T("TMS"));
    EXPECT_EQ(reloj->Pausas(500), 0) << "a stopped motor on the first poll needs no pause";
    {
        auto bloqueo = simulador.Bloquear();
        EXPECT_NEAR(simulador.Modelo().LecturaHorizontal(), 50, 1e-9);
    }
    simulador.Inyectar(sim::Fallo::GiroLento, 1, 3000);
    Reposo();
    std::uint32_t antes = Ahora();
    EXPECT_EQ(DriverEstacionActual.Posicionar(150, 105, 1, 1), 1);
    EXPECT_GE(Ahora() - antes, 3000u);
    auto bloqueo = simulador.Bloquear();
    EXPECT_NEAR(simulador.Modelo().cenital, 105, 1e-9);
}

TEST_F(Pelmar, TurnRefusedByTheInstrumentOrUnansweredFails)
{
    Conectar();
    simulador.Inyectar(sim::Fallo::GiroFallido);
    EXPECT_EQ(DriverEstacionActual.Posicionar(50, 95, 1, 1), 0);
    Reposo();
    simulador.Inyectar(sim::Fallo::SinRespuesta, -1);
    EXPECT_EQ(DriverEstacionActual.Posicionar(50, 95, 1, 1), 0);
}

TEST_F(Pelmar, SilentInstrumentFailsTheReadingAfterTheTimeOutsAndRefusesTheEmptyLine)
{
    Conectar();
    Apuntar(100, 100);
    simulador.Inyectar(sim::Fallo::SinRespuesta, -1);
    std::uint32_t antes = Ahora();
    double hz = 1, v = 1;
    EXPECT_EQ(DriverEstacionActual.LecturaAngular(&hz, &v), 0);
    EXPECT_GE(Ahora() - antes, 3 * 20000u);
    EXPECT_EQ(Cable(), T("Z10") + T("C") + NAKf + T("Z10"));
    EXPECT_EQ(v, 0);
}

TEST_F(Pelmar, FaultyDataLines)
{
    struct Caso {
        const char* nombre;
        sim::Fallo fallo;
        int desde, cuantos;
        int resultado;
        std::string cable;
    };
    const std::string normal = T("Z10") + T("C") + ACKf + T("Z10");
    const Caso casos[] = {
        {"empty line", sim::Fallo::LineaVacia, 0, 0, 0, T("Z10") + T("C") + NAKf + T("Z10")},
        // Acknowledged as it came, but no reading: its check text is wrong.
        {"bad check text", sim::Fallo::BccErroneo, 0, 0, 0, normal},
        {"line end lost", sim::Fallo::BytesPerdidos, 21, 2, 0, T("Z10") + T("C") + NAKf + T("Z10")},
        {"separator lost", sim::Fallo::BytesPerdidos, 8, 1, 0, normal},
    };
    Conectar();
    Apuntar(123.4567, 90.1234);
    for (const Caso& c : casos) {
        simulador.Inyectar(c.fallo, 1, c.desde, c.cuantos);
        Reposo();
        double hz = 0, v = 0;
        EXPECT_EQ(DriverEstacionActual.LecturaAngular(&hz, &v), c.resultado) << c.nombre;
        EXPECT_EQ(Cable(), c.cable) << c.nombre;
    }
}

TEST_F(Pelmar, PortThatHangsUpMidLineFailsTheReadingAtOnce)
{
    Conectar();
    Apuntar(123.4567, 90.1234);
    simulador.Inyectar(sim::Fallo::Colgar, 1, 10);
    std::uint32_t antes = Ahora();
    double hz = 0, v = 0, d = 0;
    EXPECT_EQ(DriverEstacionActual.LecturaCompleta(&hz, &v, &d), 0);
    EXPECT_LT(Ahora() - antes, 20000u) << "no read waited for its time-out";
    EXPECT_EQ(DriverEstacionActual.LecturaAngular(&hz, &v), 0);
    EXPECT_EQ(DriverEstacionActual.CierraCom(), 1);
}

TEST_F(Pelmar, BluetoothModeLeavesTheLineSettingsAsTheyAre)
{
    ASSERT_EQ(DriverEstacionActual.AbreCom(u"COM5:", 4800, 8, 0, 0, 0), 1);
    EXPECT_EQ(simulador.VelocidadLinea(), static_cast<unsigned>(B4800));
    ASSERT_EQ(DriverEstacionActual.CierraCom(), 1);
    DriverEstacionActual.ConexionBluetooth(1);
    ASSERT_EQ(DriverEstacionActual.AbreCom(u"COM5:", 19200, 8, 0, 0, 0), 1);
    EXPECT_EQ(simulador.VelocidadLinea(), static_cast<unsigned>(B4800));
    Reposo();
    Apuntar(123.4567, 90.1234);
    double hz = 0, v = 0;
    EXPECT_EQ(DriverEstacionActual.LecturaAngular(&hz, &v), 1);
    EXPECT_DOUBLE_EQ(hz, 123.4567);
}

TEST_F(Pelmar, TerminalPairUnderDecoratedNames)
{
    platform::LibraryHandle propia = platform::LoadLibrary(BuiltProgramFolder() + "/ET_Pelmar.dll");
    ASSERT_NE(propia, nullptr);
    auto enviar = reinterpret_cast<int (*)(char*)>(platform::GetProcAddress(propia, "_Z6EnviarPc"));
    auto recibir = reinterpret_cast<int (*)(char*)>(platform::GetProcAddress(propia, "_Z7RecibirPc"));
    ASSERT_TRUE(enviar && recibir);
    char orden[] = "Z10";
    EXPECT_EQ(enviar(orden), 1) << "no port: nothing to send, and still 1";
    Conectar();
    EXPECT_EQ(enviar(orden), 1);
    char respuesta[100] = "x";
    EXPECT_EQ(recibir(respuesta), 1);
    EXPECT_EQ(std::string(respuesta), ACKf + "\r\n");
    EXPECT_EQ(Cable(), T("Z10"));
    platform::FreeLibrary(propia);
}

} // namespace
} // namespace ostrel::testing
