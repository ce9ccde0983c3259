// ET_Quidan against the simulator's Geodimeter 600 series and its instrument model.
#include "platform/DynamicLibrary.h"
#include "tests/TestFolders.h"
#include "tests/drivers/EntornoSimulado.h"
#include "tests/drivers/LecturaQuidan.h"
#include "tools/instrument-sim/FamiliaGeodimetro.h"

namespace ostrel::testing {
namespace {

class Geodimetro600Simulado : public sim::FamiliaGeodimetro {
public:
    Geodimetro600Simulado() : FamiliaGeodimetro(Serie::S600) {}
};

class QuidanSimulado : public PruebaDriverSimulada<Geodimetro600Simulado> {
protected:
    void SetUp() override
    {
        prisma.z = 3;
        PruebaDriverSimulada::SetUp();
        Conectar("ET_Quidan");
    }
    int LeerCompleta(const std::string& pantalla)
    {
        // The simulator answers the reading's worker on its own thread: more real time for it.
        reloj->cesionMs = 6;
        ScriptedDialogs dialogos;
        dialogos.Expect(LEYENDO_PUNTO, MirarLectura(*reloj, pantalla));
        reloj->CerrarCompuerta();
        const int resultado = driver.LecturaCompleta(&hz, &v, &d);
        reloj->AbrirCompuerta();
        reloj->cesionMs = 1;
        return resultado;
    }
    int Sondeos()
    {
        int n = 0;
        const std::string recibido = simulador.Recibido();
        for (auto p = recibido.find("RG\r\n"); p != std::string::npos; p = recibido.find("RG\r\n", p + 1))
            ++n;
        return n;
    }
};

TEST_F(QuidanSimulado, StationAndCircleSetThenMeasuredPrism)
{
    EXPECT_EQ(driver.EnviaCoordsBase(0, 0, 1), 0);
    EXPECT_EQ(driver.EnviaAlturaAparato(1.5), 0);
    Apuntar();
    ASSERT_EQ(driver.OrientaAparato(-0.5), 1);
    simulador.EsperarReposo();
    simulador.Olvidar();
    ASSERT_EQ(LeerCompleta("quidan_simulado"), 1);
    EXPECT_NEAR(hz, 399.5, 1e-4);
    EXPECT_NEAR(d, 50, 2e-3);  // horizontal: the prism 30 E, 40 N, 3 m up
    EXPECT_LT(v, 100);
    EXPECT_EQ(Sondeos(), 1);  // ready within the first 4 s
    auto bloqueo = simulador.Bloquear();
    EXPECT_EQ(simulador.Modelo().estacionZ, 1);
    EXPECT_EQ(simulador.Modelo().alturaAparato, 1.5);
}

TEST_F(QuidanSimulado, SlowDistanceIsPolledForEveryHalfSecond)
{
    // Time moves on only once the simulator has answered all it was sent: a
    // reply it is slow to give would otherwise cost the clock steps, and a
    // poll would fall after the distance is due.
    reloj->alAvanzar = [this] { simulador.EsperarReposo(); };
    familia->duracionMedida = 5000;
    simulador.Olvidar();
    ASSERT_EQ(LeerCompleta("quidan_simulado_lenta"), 1);
    EXPECT_NEAR(d, 50, 2e-3);
    EXPECT_EQ(Sondeos(), 3);  // at 4, 4.5 and 5 s
}

TEST_F(QuidanSimulado, StakeOutAzimuthThenTurn)
{
    auto modulo = platform::LoadLibrary(BuiltProgramFolder() + "/ET_Quidan.so");
    ASSERT_NE(modulo, nullptr);
    auto posicionar =
        reinterpret_cast<int (*)(double, double, int, int)>(platform::GetProcAddress(modulo, "_Z10Posicionarddii"));
    ASSERT_NE(posicionar, nullptr);
    ASSERT_EQ(driver.AzimutReplanteo(250), 1);
    simulador.EsperarReposo();
    EXPECT_EQ(familia->azimutReplanteo, 250);
    ASSERT_EQ(posicionar(120.5, 90, 0, 0), 1);
    simulador.EsperarReposo();
    EXPECT_EQ(familia->segundoValorPosicion, 120.5);
    ASSERT_EQ(driver.LecturaAngular(&hz, &v), 1);
    EXPECT_NEAR(hz, 120.5, 1e-4);
    platform::FreeLibrary(modulo);
}

TEST_F(QuidanSimulado, InjectedFaults)
{
    struct Caso {
        sim::Fallo fallo;
        int desde;
    };
    for (const Caso& c : {Caso {sim::Fallo::SinRespuesta, 0}, Caso {sim::Fallo::LineaVacia, 0},
                          Caso {sim::Fallo::Colgar, 12}}) {
        simulador.Inyectar(c.fallo, 1, c.desde);
        hz = v = -1;
        EXPECT_EQ(driver.LecturaAngular(&hz, &v), 0) << static_cast<int>(c.fallo);
        EXPECT_EQ(hz, -1);
    }
}

} // namespace
} // namespace ostrel::testing
