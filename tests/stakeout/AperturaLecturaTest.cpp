// The opening every stake-out reading function shares: the poll cycle's
// reading taken on the status line's worker and handed to the interface
// thread. A reading reaches the window only while its own dialog is there,
// wants readings and has its window; the window takes the newest of several
// cycles, once; and closing waits for a reading function the status line
// took just before it was cleared.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/UiThread.h"
#include "platform/testing/ScriptedDialogs.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "stakeout/DialogoReplanteoEt.h"
#include "stakeout/PasosReplanteo.h"
#include "tests/instrument/EntornoEquipo.h"

namespace ostrel::testing {
namespace {

// A stake-out dialog whose reading function opens as the real ones do and
// keeps what reaches its window.
class DialogoLecturas : public DialogoReplanteoEt {
public:
    DialogoLecturas() : DialogoReplanteoEt(IDD_REPLANTEO_PUNTOS, nullptr) {}
    ~DialogoLecturas() override { CerrarSeguimiento(this, seguidor); }

    void Medir() override {}
    static void Seguir(void* contexto)
    {
        auto* dlg = static_cast<DialogoLecturas*>(contexto);
        const LecturaDelCiclo lectura(*dlg);
        if (!lectura)
            return;
        ++dlg->tomadas;
        dlg->EntregarLectura(lectura, [dlg](double d, double, double) { dlg->recibidas.push_back(d); });
    }
    SeguidorLecturas& Seguidor() { return seguidor; }

    std::atomic<int> tomadas{0};
    std::vector<double> recibidas;  // interface thread
    int olvidadas = 0;              // interface thread

protected:
    CBrenzCAD* VentanaReplanteo() override { return nullptr; }
    bool Ocupado() const override { return false; }
    void OlvidarGuia() override { ++olvidadas; }
};

class AperturaLectura : public EntornoEquipo {
protected:
    // One poll cycle that read `distancia`, run by a worker of its own; what
    // it hands over waits for the interface thread.
    static void Ciclo(DialogoLecturas& dlg, double distancia)
    {
        const std::shared_ptr<EstadoLinea> linea = dlg.Linea();
        linea->ultimaDistancia = distancia;
        linea->ultimoHorizontal = 100.0;
        linea->ultimoVertical = 99.0;
        std::thread([&dlg] { DialogoLecturas::Seguir(&dlg); }).join();
    }
    static void Servir() { platform::ProcessEventsUntil(nullptr, 0); }

    ScriptedDialogs dialogos;
};

TEST_F(AperturaLectura, TheWindowTakesTheNewestReadingOnce)
{
    DialogoLecturas dlg;
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
        for (double distancia : {10.0, 11.0, 12.0})
            Ciclo(dlg, distancia);
        EXPECT_TRUE(dlg.recibidas.empty()) << "nothing shown from the worker";
        Servir();
        EXPECT_EQ(dlg.recibidas, std::vector<double>{12.0});
        Ciclo(dlg, 13.0);
        Servir();
        EXPECT_EQ(dlg.recibidas, (std::vector<double>{12.0, 13.0}));
        d.End(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.tomadas.load(), 4);
}

// OK's first step stops the follower: a reading already on its way is
// dropped, the next cycle takes none; once readings are wanted again, they
// reach the window again.
TEST_F(AperturaLectura, AReadingAfterTheDialogStoppedWantingItIsDropped)
{
    DialogoLecturas dlg;
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
        Ciclo(dlg, 10.0);
        DetenerSeguimiento(&dlg, dlg.Seguidor());
        Servir();
        Ciclo(dlg, 11.0);
        Servir();
        EXPECT_TRUE(dlg.recibidas.empty());
        EXPECT_EQ(dlg.tomadas.load(), 1) << "the cycle after the stop took no reading";
        dlg.Seguidor().Reanudar();
        Ciclo(dlg, 12.0);
        Servir();
        EXPECT_EQ(dlg.recibidas, std::vector<double>{12.0});
        d.End(IDOK);
    });
    dlg.DoModal();
}

// The orientation stops standing while the dialog is open (its reference
// check set the circle and the instrument did not confirm it): the polled
// readings guide nothing more, take the last guidance off the screen, and
// say so once, not at every cycle. Once the
// station is oriented again they reach the window again.
TEST_F(AperturaLectura, ReadingsFromAStationNoLongerOrientedAreDroppedWithOneNotice)
{
    DialogoLecturas dlg;
    std::strcpy(BaseActual, "E1");
    EstacionOrientada = 1;
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
        Ciclo(dlg, 10.0);
        Servir();
        EstacionOrientada = 0;
        OrientacionNoConfirmada = 1;
        for (double distancia : {11.0, 12.0}) {
            Ciclo(dlg, distancia);
            Servir();
        }
        EXPECT_EQ(dlg.recibidas, std::vector<double>{10.0});
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(2, 7, 6)});
        EXPECT_EQ(dlg.olvidadas, 2) << "each refused reading takes the guidance off";
        EstacionOrientada = 1;
        Ciclo(dlg, 13.0);
        Servir();
        EXPECT_EQ(dlg.recibidas, (std::vector<double>{10.0, 13.0}));
        d.End(IDOK);
    });
    dlg.DoModal();
}

// The dialog ends while its reading waits for the interface thread.
TEST_F(AperturaLectura, AReadingAfterTheWindowWentIsDropped)
{
    DialogoLecturas dlg;
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
        Ciclo(dlg, 10.0);
        d.End(IDOK);
    });
    dlg.DoModal();
    Servir();
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(dlg.recibidas.empty());
    Ciclo(dlg, 11.0);
    Servir();
    EXPECT_TRUE(dlg.recibidas.empty());
    EXPECT_EQ(dlg.tomadas.load(), 1);
}

// A reading handed over for one dialog, which goes before the interface
// thread takes it; the next dialog, built in the same place, opens its
// window and wants readings: the old reading is not its own.
TEST_F(AperturaLectura, AReadingForAnotherDialogIsDropped)
{
    std::optional<DialogoLecturas> dlg(std::in_place);
    const void* lugar = &*dlg;
    Ciclo(*dlg, 10.0);
    dlg.reset();
    dlg.emplace();
    ASSERT_EQ(&*dlg, lugar) << "the next dialog stands where the first stood";
    dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
        Servir();
        EXPECT_TRUE(dlg->recibidas.empty());
        Ciclo(*dlg, 11.0);
        Servir();
        EXPECT_EQ(dlg->recibidas, std::vector<double>{11.0});
        d.End(IDOK);
    });
    dlg->DoModal();
}

// The status line took the dialog's reading function and its context just
// before closing cleared them, and the function has not yet entered the
// follower: closing waits for it, which then finds the dialog stopping.
TEST_F(AperturaLectura, ClosingWaitsForAFunctionTakenBeforeItWasCleared)
{
    static std::promise<void>* llamada = nullptr;
    static std::atomic<int> salida{0};
    std::promise<void> dentro;
    llamada = &dentro;
    salida = 0;
    const auto funcion = [](void* contexto) {
        llamada->set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        DialogoLecturas::Seguir(contexto);
        salida = 1;
    };
    std::optional<DialogoLecturas> dlg(std::in_place);
    dlg->FijarFuncionLectura(funcion, &*dlg);
    const std::shared_ptr<EstadoLinea> linea = dlg->Linea();
    std::thread trabajador([linea] { LlamarFuncionLectura(*linea); });
    dentro.get_future().wait();
    dlg.reset();
    EXPECT_EQ(salida.load(), 1) << "the dialog went before its reading function left";
    trabajador.join();
    EXPECT_EQ(linea->lecturasEnCurso.load(), 0);
}

} // namespace
} // namespace ostrel::testing
