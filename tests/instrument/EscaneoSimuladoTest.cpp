// End to end: the scan of the calculations pop-up turns the Topcon GTS
// instrument played by the simulator (driver library ET_Pelmar, which turns
// its motor) to every direction of a small window and stores each point it
// measures as "Escaneado". The station stands on E1 with its circle on the
// azimuths; prisms are set out at the directions the crew means to measure.
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "EquipoSimulado.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "compartido/CamposNumericos.h"
#include "platform/Encoding.h"
#include "survey/CEscanearDlg.h"
#include "tests/FalloLectura.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

const sim::PuntoPrisma E1{"E1", 1000.0, 2000.0, 100.0};
constexpr double ALTURA_APARATO = 1.5;
constexpr double DISTANCIA = 20.0;
constexpr double GON = M_PI / 200.0;

const char* const PUNTOS_ANTES = "1 990.000 1990.000 99.000 EJE\n120 995.000 1995.000 99.500 EJE\nA7 998.000 1998.000 99.800 ARBOL\n";

// A prism DISTANCIA metres away at an azimuth and zenith angle (gon).
sim::PuntoPrisma Prisma(double h, double v)
{
    return {FormatearTexto("%g/%g", h, v), E1.x + DISTANCIA * std::sin(h * GON), E1.y + DISTANCIA * std::cos(h * GON),
            E1.z + ALTURA_APARATO + DISTANCIA / std::tan(v * GON)};
}

// The line the scan stores for the prism at (h, v), reduced from what the
// instrument shows of it (0.1 mgon, mm).
std::string Linea(int numero, double h, double v)
{
    const sim::PuntoPrisma p = Prisma(h, v);
    const double d = std::round(std::hypot(p.x - E1.x, p.y - E1.y) * 1e3) / 1e3;
    return FormatearTexto("%d %0.3lf %0.3lf %0.3lf Escaneado \n", numero, E1.x + d * std::sin(h * GON),
                          E1.y + d * std::cos(h * GON), E1.z + ALTURA_APARATO + d / std::tan(v * GON));
}

class EscaneoSimulado : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ASSERT_NO_FATAL_FAILURE(ArrancarEstacionado(E1, ALTURA_APARATO, 0.0));
        // A scan measures the surface itself, without a prism.
        ConfiguracionActual.lecturaConPrisma = 0;
        GuardarConfiguracion(ConfiguracionActual);
        dialogos.SetTimeout(60000);
    }

    void Colocar(std::initializer_list<std::pair<double, double>> direcciones)
    {
        auto bloqueo = simulador.Bloquear();
        for (auto [h, v] : direcciones)
            simulador.Modelo().sitio.push_back(Prisma(h, v));
    }

    void Apuntar(double h, double v)
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().ApuntarA(Prisma(h, v));
    }

    // The corners read with the instrument pointed at them by hand.
    void LeerEsquinas(DialogDriver& d, double h1, double v1, double h2, double v2)
    {
        Apuntar(h1, v1);
        d.Click(IDC_ES_PUNTO1);
        Apuntar(h2, v2);
        d.Click(IDC_ES_PUNTO2);
    }

    // The window from (100, 95) to (110, 100) in steps of 5 gon, and the
    // instrument's record cleared for the turns of the scan.
    void VentanaDePrueba(DialogDriver& d)
    {
        linea = dynamic_cast<CDialogoConEstado&>(d.Dialog()).Linea();
        LeerEsquinas(d, 100, 95, 110, 100);
        d.SetText(IDC_ES_PASO_H, "5");
        d.SetText(IDC_ES_PASO_V, "5");
        simulador.Olvidar();
    }

    // The horizontal and zenith angles of every turn sent to the instrument.
    std::vector<std::string> Giros()
    {
        std::vector<std::string> giros;
        const std::string r = simulador.Recibido();
        for (std::size_t i = r.find("TLA"); i != std::string::npos; i = r.find("TLA", i + 3))
            giros.push_back(r.substr(i + 3, 16));
        return giros;
    }
};

TEST(RecorridoEscaneo, DirectionsOfAWindowLeaveOutTheFarLimits)
{
    struct Caso {
        const char* porque;
        double h1, v1, h2, v2, pasoH, pasoV;
        std::vector<std::pair<double, double>> esperadas;
    };
    const Caso casos[] = {
        {"two columns of one row", 100, 95, 110, 100, 5, 5, {{100, 95}, {105, 95}}},
        {"corners given the other way round", 110, 100, 100, 95, 5, 5, {{100, 95}, {105, 95}}},
        {"vertical corners crossed", 100, 100, 110, 95, 5, 2.5, {{100, 95}, {105, 95}, {100, 97.5}, {105, 97.5}}},
        {"both corners at one horizontal angle", 100, 95, 100, 105, 5, 5, {}},
        {"a window across the zero direction goes the long way", 390, 95, 10, 100, 190, 5, {{10, 95}, {200, 95}}},
    };
    for (const Caso& c : casos) {
        std::vector<std::pair<double, double>> visitadas;
        RecorrerVentanaEscaneo(c.h1, c.v1, c.h2, c.v2, c.pasoH, c.pasoV, [&](double h, double v) {
            visitadas.emplace_back(h, v);
            return true;
        });
        EXPECT_EQ(visitadas, c.esperadas) << c.porque;
    }
    int cuantas = 0;
    RecorrerVentanaEscaneo(0, 90, 20, 100, 5, 5, [&](double, double) { return ++cuantas < 3; });
    EXPECT_EQ(cuantas, 3) << "a refused direction ends the scan";
}

TEST_F(EscaneoSimulado, AWindowOfTwoDirectionsStoresTwoScannedPoints)
{
    ProyectoPrueba proyecto(PUNTOS_ANTES, nullptr);
    Colocar({{100, 95}, {105, 95}, {110, 100}});
    dialogos.Expect(IDD_ESCANEAR, [this](DialogDriver& d) {
        linea = dynamic_cast<CDialogoConEstado&>(d.Dialog()).Linea();
        LeerEsquinas(d, 100, 95, 110, 100);
        EXPECT_EQ(d.Text(IDC_ES_TEXTO_PUNTO1), "H:100.000 V:95.000");
        EXPECT_EQ(d.Text(IDC_ES_TEXTO_PUNTO2), "H:110.000 V:100.000");
        d.SetText(IDC_ES_PASO_H, "5");
        d.SetText(IDC_ES_PASO_V, "0");
        d.Click(IDC_ES_INICIAR);
        EXPECT_EQ(d.Text(IDC_ES_INICIAR), "Iniciar...") << "a step of 0 starts nothing";

        d.SetText(IDC_ES_PASO_V, "5");
        simulador.Olvidar();
        d.Click(IDC_ES_INICIAR);
        EXPECT_EQ(d.Text(IDC_ES_INICIAR), "Detener");
        auto& dlg = dynamic_cast<CEscanearDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return dlg.HiloTerminado(); }, 30000));
        d.WaitUntil([&] { return d.Text(IDC_ES_LEIDOS) == "2"; });
        EXPECT_EQ(d.Text(IDC_ES_LEIDOS), "2");
        EXPECT_EQ(d.Text(IDC_ES_INICIAR), "Detener") << "the scan waits for the user to press the button";
        EXPECT_EQ(Giros(), (std::vector<std::string>{"+0950000+1000000", "+0950000+1050000"}))
            << "vertical then horizontal, in ten-thousandths of a gon";
        d.SaveScreen("escaneo_ventana_dos_direcciones");
        d.Click(IDC_ES_INICIAR);
        EXPECT_EQ(d.Text(IDC_ES_INICIAR), "Iniciar");
        d.ClickCaptionButton(0);
    });
    CEscanearDlg escaneo;
    escaneo.DoModal();
    EXPECT_TRUE(cuadros.Texts().empty()) << (cuadros.Texts().empty() ? "" : cuadros.Texts()[0]);
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), PUNTOS_ANTES + Linea(121, 100, 95) + Linea(122, 105, 95));
}

// The last point number is still stored; then the scan ends, told, before
// it turns to a direction whose point could have no number. Started again
// it turns nowhere and the file stays byte for byte. "12abc" and a name past
// the point numbers count for nothing.
TEST_F(EscaneoSimulado, TheScanEndsAtTheLastPointNumber)
{
    const std::string antes = "2147483645 990.000 1990.000 99.000 EJE\n12abc 995.000 1995.000 99.500 EJE\n"
                              "99999999999999999999999 998.000 1998.000 99.800 ARBOL\n";
    ProyectoPrueba proyecto(antes.c_str(), nullptr);
    Colocar({{100, 95}, {105, 95}, {110, 100}});
    const std::string aviso = FormatearMensaje(0, 4, 263, NUMERO_PUNTO_MAXIMO);
    dialogos.Expect(IDD_ESCANEAR, [&](DialogDriver& d) {
        VentanaDePrueba(d);
        d.Click(IDC_ES_INICIAR);
        auto& dlg = dynamic_cast<CEscanearDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return dlg.HiloTerminado(); }, 30000));
        d.WaitUntil([&] { return d.Text(IDC_ES_LEIDOS) == "1"; });
        EXPECT_EQ(d.Text(IDC_ES_LEIDOS), "1");
        EXPECT_EQ(Giros(), std::vector<std::string>{"+0950000+1000000"}) << "no turn past the last number";
        EXPECT_THAT(cuadros.Texts(), ::testing::ElementsAre(aviso));
        const std::string guardado = ProyectoPrueba::Leer(proyecto.puntos);

        d.Click(IDC_ES_INICIAR);
        EXPECT_EQ(d.Text(IDC_ES_INICIAR), "Iniciar");
        cuadros.shown.clear();
        simulador.Olvidar();
        d.Click(IDC_ES_INICIAR);
        EXPECT_EQ(d.Text(IDC_ES_INICIAR), "Iniciar") << "no scan starts";
        EXPECT_TRUE(Giros().empty());
        EXPECT_THAT(cuadros.Texts(), ::testing::ElementsAre(aviso));
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), guardado);
        d.ClickCaptionButton(0);
    });
    CEscanearDlg escaneo;
    escaneo.DoModal();
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), antes + Linea(2147483646, 100, 95));
}

// A points file that cannot be read may hold the numbers the scanned points
// would take: no scan starts, the file is named and kept byte for byte.
// Once it reads, the scan numbers on from its greatest number.
TEST_F(EscaneoSimulado, NoScanStartsWhileThePointsFileCannotBeRead)
{
    ProyectoPrueba proyecto(PUNTOS_ANTES, nullptr);
    Colocar({{100, 95}, {105, 95}, {110, 100}});
    auto fallo = std::make_unique<FalloLectura>(proyecto.puntos);
    dialogos.Expect(IDD_ESCANEAR, [&](DialogDriver& d) {
        VentanaDePrueba(d);
        d.Click(IDC_ES_INICIAR);
        EXPECT_NE(d.Text(IDC_ES_INICIAR), "Detener") << "no scan starts";
        fallo.reset();  // the disk answers again
        EXPECT_TRUE(Giros().empty());
        EXPECT_THAT(cuadros.Texts(), ::testing::ElementsAre(FormatearMensaje(0, 4, 264, proyecto.puntos.c_str())));
        EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), PUNTOS_ANTES);

        d.Click(IDC_ES_INICIAR);
        auto& dlg = dynamic_cast<CEscanearDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return dlg.HiloTerminado(); }, 30000));
        d.WaitUntil([&] { return d.Text(IDC_ES_LEIDOS) == "2"; });
        d.Click(IDC_ES_INICIAR);
        d.ClickCaptionButton(0);
    });
    CEscanearDlg escaneo;
    escaneo.DoModal();
    EXPECT_EQ(cuadros.Texts().size(), 1u);
    EXPECT_EQ(ProyectoPrueba::Leer(proyecto.puntos), PUNTOS_ANTES + Linea(121, 100, 95) + Linea(122, 105, 95));
}

TEST_F(EscaneoSimulado, StopAndClosingMidScanEndTheWorkerWithWhatItStored)
{
    ProyectoPrueba proyecto(PUNTOS_ANTES, nullptr);
    Colocar({{100, 95}, {105, 95}, {110, 95}, {115, 95}, {120, 100}});
    {
        // Every turn takes two seconds, as a real motor does.
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().duracionGiro = 2000;
    }
    int detenidos = 0;
    dialogos.Expect(IDD_ESCANEAR, [&](DialogDriver& d) {
        linea = dynamic_cast<CDialogoConEstado&>(d.Dialog()).Linea();
        LeerEsquinas(d, 100, 95, 120, 100);
        d.SetText(IDC_ES_PASO_H, "5");
        d.SetText(IDC_ES_PASO_V, "5");
        d.Click(IDC_ES_INICIAR);
        ASSERT_TRUE(d.WaitUntil([&] { return d.Text(IDC_ES_LEIDOS) == "1"; }, 30000));
        d.Click(IDC_ES_INICIAR);
        auto& dlg = dynamic_cast<CEscanearDlg&>(d.Dialog());
        EXPECT_TRUE(dlg.HiloTerminado()) << "Detener waits for the worker";
        EXPECT_EQ(d.Text(IDC_ES_INICIAR), "Iniciar");
        detenidos = dlg.Almacenados();
        EXPECT_EQ(d.Text(IDC_ES_LEIDOS), std::to_string(detenidos));
        EXPECT_LT(detenidos, 4);
        d.SaveScreen("escaneo_detenido");

        // Started again and closed at once: the dialog ends only after its worker.
        d.Click(IDC_ES_INICIAR);
        d.ClickCaptionButton(0);
    });
    {
        CEscanearDlg escaneo;
        escaneo.DoModal();
        EXPECT_TRUE(escaneo.HiloTerminado());
    }
    const std::string puntos = ProyectoPrueba::Leer(proyecto.puntos);
    std::string esperado = PUNTOS_ANTES;
    for (int i = 0; i < detenidos; ++i)
        esperado += Linea(121 + i, 100 + 5 * i, 95);
    ASSERT_EQ(puntos.substr(0, esperado.size()), esperado);
    // What the run closed at once stored, if anything: whole scanned lines.
    std::istringstream resto(puntos.substr(esperado.size()));
    for (std::string linea; std::getline(resto, linea);)
        EXPECT_THAT(linea, ::testing::EndsWith(" Escaneado "));
}

} // namespace
} // namespace ostrel::testing
