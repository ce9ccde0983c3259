// End to end with the Topcon GTS driver library ET_Pelmar against the
// instrument simulator: an instrument that hangs when it is sent the circle
// keeps the interface thread in the driver's time-outs for over a minute of
// the test clock. Meanwhile the orientation window keeps painting under the
// wait cursor, and the taps and keys a user gives it are not acted on; the
// orientation then ends as it did before. A call into the driver made on that
// thread during its wait is refused instead of being mixed into the exchange,
// and a worker's handed-over call that reads the instrument runs after it.
// The project is tests/fixtures/estacion/; the instrument stands on E1 aimed
// at a prism over R1.
#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "BotonesTitulo.h"
#include "EquipoSimulado.h"
#include "ProyectoOrientacion.h"
#include "app/Mensajes.h"
#include "instrument/COrientaInformeDlg.h"
#include "instrument/COrientarAngularDlg.h"
#include "instrument/DriverEstacion.h"
#include "platform/Clock.h"
#include "platform/UiThread.h"
#include "platform/UiWait.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WaitWatch.h"

namespace ostrel::testing {
namespace {

const sim::PuntoPrisma E1_EN_ESPERA {"E1", 445120.350, 4480210.720, 652.318};
const sim::PuntoPrisma R1_EN_ESPERA {"R1", 445250.120, 4480412.480, 658.045};
constexpr double AZIMUT_E1_R1_EN_ESPERA = 36.387462;  // gon
constexpr double DESFASE_EN_ESPERA = 123.4567;        // circle reading minus azimuth, gon
constexpr double ALTURA_JALON_EN_ESPERA = 1.8;

class VentanasEnEspera : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ASSERT_NO_FATAL_FAILURE(Arrancar(E1_EN_ESPERA, 1.62, DESFASE_EN_ESPERA));
        // No status line: the interface thread alone talks to the instrument.
        ConfiguracionActual.mostrarBarraEstado = 0;
        GuardarConfiguracion(ConfiguracionActual);
        {
            auto bloqueo = simulador.Bloquear();
            sim::ModeloInstrumento& m = simulador.Modelo();
            m.sitio = {{"R1", R1_EN_ESPERA.x, R1_EN_ESPERA.y, R1_EN_ESPERA.z + ALTURA_JALON_EN_ESPERA}};
            m.ApuntarA(m.sitio[0]);
        }
        AlturaPrisma = ALTURA_JALON_EN_ESPERA;
        dialogos.SetTimeout(60000);
    }

    static std::uint32_t Ahora() { return platform::CurrentClock()->TickCount(); }
};

// ---- The orientation window while the instrument hangs on the circle.

TEST_F(VentanasEnEspera, OrientationWindowPaintsThroughTheWaitAndTakesNoInput)
{
    ProyectoOrientacion proyecto;
    std::vector<std::uint32_t> pintadas;
    std::uint32_t inicio = 0, fin = 0, mayorHueco = 0;
    int vueltas = 0, vueltasSinCursorEspera = 0;
    bool abiertaTrasLaEspera = false;
    dialogos.Expect(IDD_ORIENTA_INFORME, [](DialogDriver& d) { d.Click(IDC_OI_SI); });
    dialogos.Expect(IDD_ORIENTAR_ANGULAR, [&](DialogDriver& d) {
        d.Select(IDC_OA_ESTACION, "E1");
        d.Select(IDC_OA_REFERENCIA, "R1");
        d.SetText(IDC_OA_ALTURA_APARATO, "1.620");
        d.SetText(IDC_OA_ALTURA_PRISMA, "1.800");
        simulador.Inyectar(sim::Fallo::CirculoIgnorado);
        {
            // A user who lost patience taps the window's cancel button and
            // presses Escape and Enter.
            WaitWatch vigia(&d.Dialog(), [&d] {
                CancelarTitulo(d);
                d.PressKey(VK_ESCAPE);
                d.PressKey(VK_RETURN);
            });
            inicio = Ahora();
            AceptarTitulo(d);
            fin = Ahora();
            pintadas = vigia.Paints();
            mayorHueco = vigia.LongestGap();
            vueltas = vigia.Turns();
            vueltasSinCursorEspera = vigia.TurnsWithoutWaitCursor();
        }
        abiertaTrasLaEspera = platform::IsModalRunning(d.Dialog());
        CancelarTitulo(d);
    });
    COrientarAngularDlg dlg;
    dlg.DoModal();

    // The exchanges ran their whole time-outs and ended as they did before.
    EXPECT_GE(fin - inicio, 60000u);
    const std::vector<std::string> textos = cuadros.Texts();
    EXPECT_EQ(std::count(textos.begin(), textos.end(), std::string(LeeMensaje(2, 6, 13))), 1);
    // The window painted from the start of the wait to its end, a few times a second.
    ASSERT_GE(pintadas.size(), 2u);
    EXPECT_LE(pintadas.front() - inicio, 1000u);
    EXPECT_LE(fin - pintadas.back(), 1000u);
    EXPECT_LE(mayorHueco, 1000u);
    EXPECT_GT(vueltas, 0);
    EXPECT_EQ(vueltasSinCursorEspera, 0) << "the wait cursor showed throughout";
    EXPECT_TRUE(abiertaTrasLaEspera) << "the taps and keys of the wait did not close the window";
}

// ---- No exchange inside another.

TEST_F(VentanasEnEspera, ACallIntoTheDriverDuringItsWaitIsRefusedAndAWorkersRunsAfterIt)
{
    // What one angle reading sends, read while nothing else happens.
    double h = 0.0, v = 0.0;
    simulador.EsperarReposo();
    std::size_t antes = simulador.Recibido().size();
    ASSERT_EQ(DriverEstacionActual.LecturaAngular(&h, &v), 1);
    simulador.EsperarReposo();
    const std::string unaLectura = simulador.Recibido().substr(antes);

    // The next reply comes 3 s late: the reading waits for it.
    simulador.Inyectar(sim::Fallo::RespuestaTardia, 1, 3000);
    bool enLectura = false;
    int anidada = -1, delHilo = -1;
    bool delHiloDentro = false;
    double h2 = 0.0, v2 = 0.0, h3 = 0.0, v3 = 0.0;
    std::thread hilo;
    WaitWatch vigia(nullptr, [&] {
        if (anidada != -1)
            return;
        anidada = DriverEstacionActual.LecturaAngular(&h2, &v2);
        hilo = std::thread([&] {
            platform::RunOnUiThread(
                [&] {
                    delHiloDentro = enLectura;
                    delHilo = DriverEstacionActual.LecturaAngular(&h3, &v3);
                },
                false);
        });
    });
    antes = simulador.Recibido().size();
    enLectura = true;
    const int resultado = DriverEstacionActual.LecturaAngular(&h, &v);
    enLectura = false;
    simulador.EsperarReposo();
    const std::string recibido = simulador.Recibido().substr(antes);
    if (hilo.joinable())
        hilo.join();
    platform::ProcessEventsUntil([&] { return delHilo != -1; }, 5000);

    EXPECT_EQ(anidada, 0) << "refused: the reading under way has the port";
    EXPECT_EQ(resultado, 1);
    EXPECT_NEAR(h, AZIMUT_E1_R1_EN_ESPERA + DESFASE_EN_ESPERA, 0.0002);
    EXPECT_EQ(recibido, unaLectura) << "the instrument got one reading's request, nothing more";
    EXPECT_EQ(delHilo, 1);
    EXPECT_FALSE(delHiloDentro) << "the worker's call waited for the end of the reading";
    EXPECT_NEAR(h3, AZIMUT_E1_R1_EN_ESPERA + DESFASE_EN_ESPERA, 0.0002);
}

} // namespace
} // namespace ostrel::testing
