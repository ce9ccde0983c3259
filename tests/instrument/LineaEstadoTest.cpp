// The instrument status line of both dialog families against the scripted
// test driver:
// the line shows the angles, a pause stops every instrument call until the
// line resumes (the screen saying meanwhile that it waits), and a dialog closed while its worker sits in a slow
// instrument call ends after the closing waits and is never touched again.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <thread>
#include <memory>
#include <string>
#include <utility>

#include "EntornoEquipo.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "app/dialogs/CDialogoConEstado.h"
#include "platform/DialogTemplate.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "platform/UiThread.h"
#include "platform/WaitNotice.h"
#include "app/Mensajes.h"
#include "app/Sonido.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WaitWatch.h"

using ostrel::platform::Ctl;
using ostrel::testing::DialogDriver;
using ostrel::testing::ScriptedDialogs;

constexpr int IDD_PRUEBA_ESTADO = 9601;
constexpr int IDC_LINEA_ESTADO = 1700;

OSTREL_DIALOG_TEMPLATE(9601) = {IDD_PRUEBA_ESTADO, 246, 172, "", "MS Sans Serif", 8, WS_POPUP,
                                {
                                    {Ctl::Static, 1701, "Punto", 8, 22, 60, 10},
                                    {Ctl::Edit, 1702, "P-104", 80, 20, 80, 13, WS_TABSTOP | WS_BORDER},
                                    {Ctl::Static, 1703, "Código", 8, 42, 60, 10},
                                    {Ctl::Edit, 1704, "BORDE", 80, 40, 80, 13, WS_TABSTOP | WS_BORDER},
                                    {Ctl::Static, 1705, "Altura prisma", 8, 62, 70, 10},
                                    {Ctl::Edit, 1706, "1.800", 80, 60, 80, 13, WS_TABSTOP | WS_BORDER},
                                    {Ctl::Static, IDC_LINEA_ESTADO, "", 24, 164, 218, 10},
                                }};

constexpr int IDD_PRUEBA_LIGERO = 9602;

OSTREL_DIALOG_TEMPLATE(9602) = {IDD_PRUEBA_LIGERO, 160, 60, "Orientación", "MS Sans Serif", 8,
                                WS_POPUP | WS_CAPTION,
                                {{Ctl::Static, IdLineaEstadoLigera, "", 4, 40, 150, 12}}};

namespace ostrel::testing {
namespace {

// The real clock, with the status worker's paused turns (its 200 ms sleeps)
// counted: they tell when the worker has left its last cycle.
class RelojRealConPausas : public platform::Clock {
public:
    explicit RelojRealConPausas(std::shared_ptr<platform::Clock> real) : real(std::move(real)) {}
    std::uint32_t TickCount() override { return real->TickCount(); }
    void SleepFor(std::uint32_t ms) override
    {
        if (ms == PAUSA_EN_PAUSA_MS)
            ++turnosEnPausa;
        real->SleepFor(ms);
    }
    std::int64_t WallTimeMs() override { return real->WallTimeMs(); }

    static constexpr std::uint32_t PAUSA_EN_PAUSA_MS = 200;
    std::atomic<int> turnosEnPausa{0};

private:
    std::shared_ptr<platform::Clock> real;
};

class CDialogoBRENZOEstadoTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ConfiguracionActual.mostrarBarraEstado = 1;
        ConfiguracionActual.lecturaConPrisma = 1;
        ConfiguracionActual.TrabModoTracking = 0;
        GuardarConfiguracion(ConfiguracionActual);
        Conectar("ET_PruebaMinima.dll");
    }

    void TearDown() override
    {
        // A worker may still be inside the driver: let it leave before the
        // driver is unloaded.
        if (linea)
            EsperarReal([&] { return linea->hiloTerminado.load() != 0; }, 30000);
        EntornoEquipo::TearDown();
    }

    static bool EsperarReal(const std::function<bool()>& hecho, int ms)
    {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!hecho()) {
            if (std::chrono::steady_clock::now() > fin)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    int LecturasAngulares() const
    {
        int n = 0;
        for (const std::string& e : guion.Entradas())
            n += e == "LecturaAngular";
        return n;
    }

    ScriptedDialogs dialogos;
    std::shared_ptr<EstadoLinea> linea;
};

TEST_F(CDialogoBRENZOEstadoTest, LineShowsTheAnglesAndStopsWhilePaused)
{
    // Real time: the pause and the closing waits race the worker as they do
    // on the device.
    platform::InstallClock(nullptr);
    auto reloj = std::make_shared<RelojRealConPausas>(platform::CurrentClock());
    platform::InstallClock(reloj);
    guion.ResponderSiempre("LecturaAngular", Lectura(123.4567, 98.7654, 0));
    CDialogoBRENZO dlg(IDD_PRUEBA_ESTADO);
    dlg.FijarTitulo("Toma de datos");
    dlg.AnadirBotonCancelar();
    dlg.AnadirBotonAceptar();
    dlg.ActivarEstadoEquipo(IDC_LINEA_ESTADO);
    dlg.FijarAltoBarraEstado(24);
    dlg.AnadirIconoEstado(IdIconoBateria, 2, 2, 167, nullptr, nullptr, 0);
    linea = dlg.Linea();
    dialogos.Expect(IDD_PRUEBA_ESTADO, [&](DialogDriver& d) {
        ASSERT_TRUE(d.WaitUntil([&] { return d.Text(IDC_LINEA_ESTADO) == "H=123.4567 V=98.7654 (P)"; }))
            << d.Text(IDC_LINEA_ESTADO);
        d.SaveScreen("dialogo_base_linea_estado", 2);

        // Counted once the worker has begun a paused turn, so after its last
        // call; then checked after two more turns.
        dlg.PausarLecturaEstado();
        const int antes = reloj->turnosEnPausa;
        ASSERT_TRUE(d.WaitUntil([&] { return reloj->turnosEnPausa > antes; }, 30000));
        const int enPausa = LecturasAngulares();
        const int turnos = reloj->turnosEnPausa;
        ASSERT_TRUE(d.WaitUntil([&] { return reloj->turnosEnPausa >= turnos + 2; }, 30000));
        EXPECT_EQ(LecturasAngulares(), enPausa) << "no instrument call while paused";

        dlg.ReanudarLecturaEstado();
        EXPECT_TRUE(d.WaitUntil([&] { return LecturasAngulares() > enPausa; }));
        dlg.OnCancel();
        d.WaitUntil([&] { return !platform::IsModalRunning(dlg); });
    });
    EXPECT_EQ(dlg.DoModal(), 2);
    EXPECT_TRUE(cuadros.Texts().empty());
    EXPECT_TRUE(EsperarReal([&] { return linea->hiloTerminado.load() != 0; }, 2000));
}

TEST_F(CDialogoBRENZOEstadoTest, DifferenceToTheTargetFoldsAtHalfACircle)
{
    struct Caso {
        double horizontal, objetivo;
        const char* texto;
    };
    const Caso casos[] = {
        {350, 10, "H=350.0000 V=100.0000 (60.0000) (P)"},
        {20, 10, "H=20.0000 V=100.0000 (10.0000) (P)"},
        {5, 390, "H= 5.0000 V=100.0000 (15.0000) (P)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        guion.Reiniciar();
        guion.ResponderSiempre("LecturaAngular", Lectura(c.horizontal, 100, 0));
        CDialogoBRENZO dlg(IDD_PRUEBA_ESTADO);
        dlg.ActivarEstadoEquipoDiferencia(IDC_LINEA_ESTADO);
        dlg.FijarObjetivo(c.objetivo, 50);
        linea = dlg.Linea();
        dialogos.Expect(IDD_PRUEBA_ESTADO, [&](DialogDriver& d) {
            EXPECT_TRUE(d.WaitUntil([&] { return d.Text(IDC_LINEA_ESTADO) == c.texto; }))
                << d.Text(IDC_LINEA_ESTADO);
            dlg.OnOK();
            d.WaitUntil([&] { return !platform::IsModalRunning(dlg); });
        });
        EXPECT_EQ(dlg.DoModal(), 1);
        EXPECT_TRUE(EsperarReal([&] { return linea->hiloTerminado.load() != 0; }, 2000));
    }
}

// A remote-controlled instrument: the worker's full readings take the prism
// settings the interface thread copied into the line, never the live
// configuration that thread reloads meanwhile; a change made with the line
// paused holds from its resumption.
TEST_F(CDialogoBRENZOEstadoTest, RemoteReadingsTakeThePrismConstantTheLineWasGiven)
{
    DriverEstacionActual.Descargar();
    ConfiguracionActual.CtePrisma = 0.03;
    GuardarConfiguracion(ConfiguracionActual);
    Conectar("ET_PruebaRC2.dll");
    guion.ResponderSiempre("LecturaCompleta", Lectura(50.0, 100.0, 10.0));
    CDialogoBRENZO dlg(IDD_PRUEBA_ESTADO);
    dlg.ActivarEstadoEquipo(IDC_LINEA_ESTADO);
    linea = dlg.Linea();
    const auto distancia = [&](DialogDriver& d) { return d.Text(IDC_LINEA_ESTADO).substr(0, 8); };
    dialogos.Expect(IDD_PRUEBA_ESTADO, [&](DialogDriver& d) {
        EXPECT_TRUE(d.WaitUntil([&] { return distancia(d) == "D=10.030"; })) << d.Text(IDC_LINEA_ESTADO);
        ConfiguracionActual.CtePrisma = 0.05;
        const int desde = LlamadasA("LecturaCompleta");
        EXPECT_TRUE(d.WaitUntil([&] { return LlamadasA("LecturaCompleta") >= desde + 3; }));
        EXPECT_EQ(distancia(d), "D=10.030") << "the live record is not the worker's";
        dlg.PausarLecturaEstado();
        dlg.ReanudarLecturaEstado();
        EXPECT_TRUE(d.WaitUntil([&] { return distancia(d) == "D=10.050"; })) << d.Text(IDC_LINEA_ESTADO);
        dlg.OnOK();
        d.WaitUntil([&] { return !platform::IsModalRunning(dlg); });
    });
    EXPECT_EQ(dlg.DoModal(), 1);
    EXPECT_TRUE(EsperarReal([&] { return linea->hiloTerminado.load() != 0; }, 2000));
}

// OK while the worker sits in an instrument call. The closing waits are
// 5 s of the clock, whatever real time passes meanwhile: an exchange that
// takes real time but none of the clock (a busy machine) is waited for; an
// instrument silent for the whole 5 s is given up on.
TEST_F(CDialogoBRENZOEstadoTest, ClosingDuringAnInstrumentCallWaitsFiveSecondsOfTheClock)
{
    struct Caso {
        const char* porque;
        bool silencioso;   // the instrument says nothing until the waits ran out
    } casos[] = {
        {"the instrument answers late in real time, no clock time passing", false},
        {"the instrument stays silent for 5 s of the clock", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        guion.Reiniciar();
        RespuestaDriver lenta = Lectura(100, 100, 0);
        lenta.retenida = true;
        guion.ResponderSiempre("LecturaAngular", lenta);
        {
            CDialogoBRENZO dlg(IDD_PRUEBA_ESTADO);
            dlg.AnadirBotonAceptar();
            dlg.ActivarEstadoEquipo(IDC_LINEA_ESTADO);
            linea = dlg.Linea();
            dialogos.Expect(IDD_PRUEBA_ESTADO, [&](DialogDriver& d) {
                const auto cerrado = [&] { return !platform::IsModalRunning(dlg); };
                // The worker is in its call, and nothing else moves the clock.
                ASSERT_TRUE(d.WaitUntil(
                    [&] { return LecturasAngulares() > 0 && linea->inicializando.load() == 0; }, 30000));
                d.ClickAt(360, 10);
                EXPECT_FALSE(d.WaitUntil(cerrado, 100)) << "no clock time has passed";
                if (c.silencioso) {
                    reloj->Advance(4999);
                    EXPECT_FALSE(d.WaitUntil(cerrado, 100)) << "1 ms of the closing waits is left";
                    reloj->Advance(1);
                } else {
                    guion.Soltar();
                }
                EXPECT_TRUE(d.WaitUntil(cerrado, 30000));
            });
            EXPECT_EQ(dlg.DoModal(), 1);
        }
        if (c.silencioso) {
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{"Ventana Finalizada"});
            EXPECT_EQ(linea->hiloTerminado.load(), 0) << "the worker is still in its instrument call";
            // It leaves on its own once the instrument answers, and finds no dialog.
            guion.Soltar();
        } else {
            EXPECT_TRUE(cuadros.Texts().empty());
        }
        EXPECT_TRUE(EsperarReal([&] { return linea->hiloTerminado.load() != 0; }, 30000));
        platform::ProcessEventsUntil([] { return false; }, 100);
        EXPECT_EQ(linea->dialogo, nullptr);
        cuadros.shown.clear();
    }
}

// The closing worker gives up on the status worker after 5 s of the clock
// while the worker is still inside the dialog's reading function (a slow
// machine): the window does not go, nor DoModal return, before the function
// has left, and no later cycle calls it.
TEST_F(CDialogoBRENZOEstadoTest, ClosingWaitsForTheReadingFunctionItGaveUpOn)
{
    struct Caso {
        const char* familia;
        std::function<std::unique_ptr<CDialog>()> crear;
        int plantilla;
        std::function<void(DialogDriver&)> cerrar;
    };
    const Caso casos[] = {
        {"full base dialog",
         [] {
             auto dlg = std::make_unique<CDialogoBRENZO>(IDD_PRUEBA_ESTADO);
             dlg->AnadirBotonAceptar();
             dlg->ActivarEstadoEquipo(IDC_LINEA_ESTADO);
             return dlg;
         },
         IDD_PRUEBA_ESTADO, [](DialogDriver& d) { d.ClickAt(360, 10); }},
        {"light base dialog", [] { return std::make_unique<CDialogoConEstado>(IDD_PRUEBA_LIGERO); },
         IDD_PRUEBA_LIGERO, [](DialogDriver& d) { d.ClickCaptionButton(0); }},
    };
    static std::promise<void>* dentro = nullptr;
    static std::shared_future<void>* soltar = nullptr;
    static std::atomic<int> llamadas{0};
    static std::atomic<int> salidas{0};
    const FuncionLectura funcion = [](void*) {
        if (llamadas++ == 0) {
            dentro->set_value();
            soltar->wait();
        }
        ++salidas;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.familia);
        guion.Reiniciar();
        guion.ResponderSiempre("LecturaAngular", Lectura(100, 100, 0));
        std::promise<void> entrada;
        std::promise<void> liberacion;
        std::shared_future<void> liberada = liberacion.get_future().share();
        dentro = &entrada;
        soltar = &liberada;
        llamadas = 0;
        salidas = 0;
        std::unique_ptr<CDialog> dlg = c.crear();
        auto* brenzo = dynamic_cast<CDialogoBRENZO*>(dlg.get());
        auto* ligero = dynamic_cast<CDialogoConEstado*>(dlg.get());
        linea = brenzo ? brenzo->Linea() : ligero->Linea();
        std::thread liberador;
        dialogos.Expect(c.plantilla, [&](DialogDriver& d) {
            if (brenzo)
                brenzo->FijarFuncionLectura(funcion, brenzo);
            else
                ligero->FijarFuncionLectura(funcion, ligero);
            ASSERT_EQ(entrada.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
            c.cerrar(d);
            reloj->Advance(5000);
            ASSERT_TRUE(d.WaitUntil([&] { return !platform::IsModalRunning(*dlg); }, 30000));
            // Let the function go only once the window has started going.
            liberador = std::thread([&liberacion] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                liberacion.set_value();
            });
        });
        dlg->DoModal();
        EXPECT_EQ(salidas.load(), 1) << "DoModal returned with the reading function still running";
        liberador.join();
        EXPECT_TRUE(EsperarReal([&] { return linea->hiloTerminado.load() != 0; }, 30000));
        EXPECT_EQ(llamadas.load(), 1) << "a cycle after the window went called the function";
        dlg.reset();
        cuadros.shown.clear();
    }
}

TEST_F(CDialogoBRENZOEstadoTest, LightDialogLineShowsTheDifferenceAndEndsThroughItsCloser)
{
    struct Caso {
        double horizontal;
        const char* texto;
    };
    const Caso casos[] = {
        {390, "H=390.0000 V=100.0000 (20.0000) (P)"},
        {30, "H=30.0000 V=100.0000 (20.0000) (P)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        guion.Reiniciar();
        guion.ResponderSiempre("LecturaAngular", Lectura(c.horizontal, 100, 0));
        CDialogoConEstado dlg(IDD_PRUEBA_LIGERO);
        linea = dlg.Linea();
        dialogos.Expect(IDD_PRUEBA_LIGERO, [&](DialogDriver& d) {
            dlg.ActivarEstadoEquipoDiferencia(IdLineaEstadoLigera);
            dlg.FijarObjetivo(10, 50);
            EXPECT_TRUE(d.WaitUntil([&] { return d.Text(IdLineaEstadoLigera) == c.texto; }))
                << d.Text(IdLineaEstadoLigera);
            d.ClickCaptionButton(0);
            d.WaitUntil([&] { return !platform::IsModalRunning(dlg); });
        });
        EXPECT_EQ(dlg.DoModal(), 1);
        EXPECT_TRUE(cuadros.Texts().empty());
        EXPECT_TRUE(EsperarReal([&] { return linea->hiloTerminado.load() != 0; }, 2000));
    }
}

// The keys and taps of a pause are dropped, as in every wait of the
// interface thread: while it lasts the screen says that it waits.
TEST_F(CDialogoBRENZOEstadoTest, APauseSaysTheScreenWaits)
{
    guion.ResponderSiempre("LecturaAngular", Lectura(100, 100, 0));
    for (const bool ligero : {false, true}) {
        SCOPED_TRACE(ligero ? "light base dialog" : "full base dialog");
        std::unique_ptr<CDialog> dlg;
        if (ligero) {
            dlg = std::make_unique<CDialogoConEstado>(IDD_PRUEBA_LIGERO);
        } else {
            auto completo = std::make_unique<CDialogoBRENZO>(IDD_PRUEBA_ESTADO);
            completo->AnadirBotonAceptar();
            completo->ActivarEstadoEquipo(IDC_LINEA_ESTADO);
            dlg = std::move(completo);
        }
        auto* brenzo = dynamic_cast<CDialogoBRENZO*>(dlg.get());
        auto* conEstado = dynamic_cast<CDialogoConEstado*>(dlg.get());
        linea = brenzo ? brenzo->Linea() : conEstado->Linea();
        std::string aviso;
        dialogos.Expect(ligero ? IDD_PRUEBA_LIGERO : IDD_PRUEBA_ESTADO, [&](DialogDriver& d) {
            {
                WaitWatch vigia(&d.Dialog(), [&] {
                    if (aviso.empty())
                        aviso = platform::WaitNoticeShown();
                });
                if (brenzo) {
                    brenzo->PausarLecturaEstado();
                    brenzo->ReanudarLecturaEstado();
                } else {
                    conEstado->PausarLecturaEstado();
                    conEstado->ReanudarLecturaEstado();
                }
            }
            EXPECT_EQ(platform::WaitNoticeShown(), "");
            if (ligero)
                d.ClickCaptionButton(0);
            else
                d.ClickAt(360, 10);
            d.WaitUntil([&] { return !platform::IsModalRunning(*dlg); });
        });
        dlg->DoModal();
        EXPECT_EQ(aviso, LeeMensaje(2, 8, 75));
        EXPECT_TRUE(EsperarReal([&] { return linea->hiloTerminado.load() != 0; }, 30000));
    }
}

TEST_F(CDialogoBRENZOEstadoTest, LightDialogWithoutStatusLineEndsAtOnce)
{
    ConfiguracionActual.mostrarBarraEstado = 0;
    GuardarConfiguracion(ConfiguracionActual);
    CDialogoConEstado dlg(IDD_PRUEBA_LIGERO);
    linea = dlg.Linea();
    dialogos.Expect(IDD_PRUEBA_LIGERO, [&](DialogDriver& d) {
        EXPECT_TRUE(dlg.LecturaTerminada()) << "no poller started";
        d.ClickCaptionButton(0);
    });
    EXPECT_EQ(dlg.DoModal(), 1);
    EXPECT_EQ(LecturasAngulares(), 0);
}

TEST_F(CDialogoBRENZOEstadoTest, BatteryIconFollowsTheReportedLevel)
{
    DesconectarEquipo();
    DriverEstacionActual.Descargar();
    Conectar("ET_Prueba.dll");
    RespuestaDriver nivel2;
    nivel2.enteros = {2};
    guion.Responder("Bateria", nivel2);
    CDialogoBRENZO dlg(IDD_PRUEBA_ESTADO);
    dlg.ActivarEstadoEquipo(IDC_LINEA_ESTADO);
    ASSERT_EQ(dlg.NumElementos(), 1);
    EXPECT_EQ(dlg.Elemento(0).Identificador(), IdIconoBateria);
    EXPECT_EQ(dlg.Elemento(0).Posicion(), CPoint(2, 2));
    EXPECT_EQ(dlg.Elemento(0).Ancho(), 21);
    EXPECT_EQ(dlg.AltoBarraEstado(), 24);

    guion.Responder("Bateria", Fallo());
    CDialogoBRENZO sinNivel(IDD_PRUEBA_ESTADO);
    sinNivel.ActivarEstadoEquipo(IDC_LINEA_ESTADO);
    EXPECT_EQ(sinNivel.NumElementos(), 0) << "a failed query shows no icon";
    EXPECT_EQ(sinNivel.AltoBarraEstado(), 24);
}

TEST_F(CDialogoBRENZOEstadoTest, AimingSoundTellsTheSideOfTheTarget)
{
    struct Caso {
        double horizontal;
        const char* sonido;
    };
    // Target at 100 gon and 50 m, tolerance 0.01 m.
    const Caso casos[] = {
        {100.01, "mejor.wav"},  // 0.0079 m off the line of sight
        {100.03, "ori1.wav"},
        {102.0, "ori2.wav"},
        {99.0, "ori3.wav"},  // counter-clockwise of the target
    };
    const std::string sonidos = PrivateFolder();
    for (const Caso& c : casos)
        ASSERT_TRUE(platform::ReplaceFileContents(sonidos + c.sonido, "RIFF"));
    std::strcpy(CarpetaSonidos, sonidos.c_str());
    ConfiguracionActual.sonidoReplanteo = 1;
    ConfiguracionActual.TolTransversal = 0.01;
    GuardarConfiguracion(ConfiguracionActual);
    std::mutex m;
    std::vector<std::string> oidos;
    platform::SetSoundObserver([&](const std::string& ruta) {
        std::lock_guard<std::mutex> l(m);
        oidos.push_back(ruta.substr(ruta.rfind('/') + 1));
    });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sonido);
        {
            std::lock_guard<std::mutex> l(m);
            oidos.clear();
        }
        guion.Reiniciar();
        guion.ResponderSiempre("LecturaAngular", Lectura(c.horizontal, 100, 0));
        CDialogoBRENZO dlg(IDD_PRUEBA_ESTADO);
        dlg.ActivarEstadoEquipo(IDC_LINEA_ESTADO);
        dlg.FijarObjetivo(100, 50);
        linea = dlg.Linea();
        dialogos.Expect(IDD_PRUEBA_ESTADO, [&](DialogDriver& d) {
            EXPECT_TRUE(d.WaitUntil([&] {
                std::lock_guard<std::mutex> l(m);
                return !oidos.empty();
            }));
            dlg.OnCancel();
            d.WaitUntil([&] { return !platform::IsModalRunning(dlg); });
        });
        dlg.DoModal();
        EXPECT_TRUE(EsperarReal([&] { return linea->hiloTerminado.load() != 0; }, 2000));
        std::lock_guard<std::mutex> l(m);
        ASSERT_FALSE(oidos.empty());
        EXPECT_EQ(oidos[0], c.sonido);
        if (std::string(c.sonido) == "mejor.wav") {
            EXPECT_EQ(oidos.size(), 1u) << "played once, then the aiming is disarmed";
        }
    }
    platform::SetSoundObserver(nullptr);
    CarpetaSonidos[0] = '\0';
}

} // namespace
} // namespace ostrel::testing
