// While the user-interface thread waits (a driver's pause or reply time-out,
// a serial read, a lock a worker holds), its windows keep painting under the
// wait cursor and the window calls of workers reach them; the user's keys,
// clicks and closing are dropped, window timers keep still, and posted
// messages and handed-over work wait, in order, for the end of the wait.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PseudoTerminal.h"
#include "SampleDialog.h"
#include "platform/Clock.h"
#include "platform/SerialPort.h"
#include "platform/UiThread.h"
#include "platform/UiWait.h"
#include "platform/qt/Internal.h"
#include "platform/testing/ScriptedDialogs.h"

namespace {

using namespace ostrel::platform;
using ostrel::testing::DialogDriver;
using ostrel::testing::ScriptedDialogs;

constexpr UINT WM_AVISO = WM_USER + 20;
constexpr UINT_PTR ID_SONDEO = 7;

bool WaitCursorShown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// A dialog that records what reaches it and when.
class CEsperaDlg : public CDialog {
public:
    CEsperaDlg() : CDialog(IDD_MUESTRA) {}

    int paints_in_wait = 0;
    int paints_under_wait_cursor = 0;
    int clicks = 0;
    int cancels = 0;
    int ticks = 0;
    int ticks_in_wait = 0;
    std::vector<std::string> handled;  // what ran, with the status text it found

    std::string Estado()
    {
        CString texto;
        GetDlgItemText(IDC_ESTADO, texto);
        return static_cast<const char*>(texto);
    }
    void Anotar(const std::string& que) { handled.push_back(que + " / " + Estado()); }

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        if (InUiThreadWait())
            ++paints_in_wait;
        if (InUiThreadWait() && WaitCursorShown())
            ++paints_under_wait_cursor;
    }
    afx_msg void OnMas() { ++clicks; }
    void OnCancel() override { ++cancels; }
    afx_msg void OnTimer(UINT_PTR)
    {
        ++ticks;
        if (InUiThreadWait())
            ++ticks_in_wait;
    }
    afx_msg LRESULT OnAviso(WPARAM, LPARAM)
    {
        Anotar("message");
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEsperaDlg, CDialog)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_MAS, OnMas)
    ON_WM_TIMER()
    ON_MESSAGE(WM_AVISO, OnAviso)
END_MESSAGE_MAP()

// Runs `script` in the open dialog, then ends it.
void ConDialogoEnEspera(CEsperaDlg& dlg, const std::function<void(DialogDriver&)>& script)
{
    PrepareSampleBitmaps();
    ScriptedDialogs dialogs;
    dialogs.Expect(IDD_MUESTRA, [&](DialogDriver& d) {
        script(d);
        d.End(IDOK);
    });
    dlg.DoModal();
}

// A test clock for the rest of the test.
class RelojManualEnEspera {
public:
    RelojManualEnEspera() { InstallClock(std::make_shared<ManualClock>()); }
    ~RelojManualEnEspera() { InstallClock(nullptr); }
};

// ---- Every wait of the interface thread paints.

struct Espera {
    const char* nombre;
    bool relojDePrueba;
    std::function<void()> esperar;
};

class EsperaPintada : public ::testing::TestWithParam<Espera> {};

TEST_P(EsperaPintada, WindowsPaintUnderTheWaitCursor)
{
    std::unique_ptr<RelojManualEnEspera> reloj;
    if (GetParam().relojDePrueba)
        reloj = std::make_unique<RelojManualEnEspera>();
    CEsperaDlg dlg;
    ConDialogoEnEspera(dlg, [&](DialogDriver&) {
        // Something to paint again, as a window uncovered would have.
        dlg.Invalidate();
        GetParam().esperar();
        EXPECT_FALSE(WaitCursorShown()) << "the wait cursor goes with the wait";
    });
    EXPECT_GE(dlg.paints_in_wait, 1);
    EXPECT_EQ(dlg.paints_under_wait_cursor, dlg.paints_in_wait);
}

void LeerPuertoMudo()
{
    ostrel::testing::PseudoTerminal instrumento;
    SerialPort puerto;
    ASSERT_TRUE(puerto.Open(instrumento.Device()));
    SerialTimeouts esperas;
    esperas.read_interval = MAXDWORD;
    esperas.read_multiplier = MAXDWORD;
    esperas.read_constant = 300;
    ASSERT_TRUE(puerto.SetTimeouts(esperas));
    char byte = 0;
    std::size_t leidos = 1;
    EXPECT_TRUE(puerto.Read(&byte, 1, &leidos));
    EXPECT_EQ(leidos, 0u);
}

void CerrojoDeUnHilo()
{
    std::recursive_mutex cerrojo;
    std::mutex m;
    std::condition_variable tomado;
    bool lo_tiene = false;
    std::thread hilo([&] {
        std::lock_guard lock(cerrojo);
        {
            std::lock_guard l(m);
            lo_tiene = true;
        }
        tomado.notify_all();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    {
        std::unique_lock l(m);
        tomado.wait(l, [&] { return lo_tiene; });
    }
    LockKeepingWindowsPainted(cerrojo);
    cerrojo.unlock();
    hilo.join();
}

INSTANTIATE_TEST_SUITE_P(
    Esperas, EsperaPintada,
    ::testing::Values(Espera {"sleep_test_clock", true, [] { Sleep(20000); }},
                      Espera {"sleep", false, [] { Sleep(300); }},
                      Espera {"serial_read", false, LeerPuertoMudo},
                      Espera {"lock_held_by_a_worker", false, CerrojoDeUnHilo}),
    [](const ::testing::TestParamInfo<Espera>& i) { return std::string(i.param.nombre); });

// ---- What does not run in a wait.

TEST(UiWait, InputDuringAWaitIsDroppedNotKeptForLater)
{
    RelojManualEnEspera reloj;
    CEsperaDlg dlg;
    bool entrada_en_espera = false;
    ConDialogoEnEspera(dlg, [&](DialogDriver& d) {
        QWidget* mas = WidgetOf(dlg.GetDlgItem(IDC_MAS));
        QWidget* cliente = WidgetOf(&dlg);
        ASSERT_TRUE(mas && cliente);
        const QPoint centro = mas->mapTo(cliente, mas->rect().center());
        // Keys the window system queued just before the wait began...
        for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(mas, new QKeyEvent(tipo, Qt::Key_Space, Qt::NoModifier, " "));
        // ...and a tap, Escape and the window's close button during it.
        QTimer::singleShot(0, cliente, [&] {
            entrada_en_espera = InUiThreadWait();
            d.PressAt(centro.x(), centro.y());
            d.ReleaseAt(centro.x(), centro.y());
            d.PressKey(VK_ESCAPE);
            // As the window system hands it over: sendEvent would make it the program's own.
            QCloseEvent cerrar;
            QSpontaneKeyEvent::setSpontaneous(&cerrar);
            QCoreApplication::instance()->notify(TopLevelWindow(cliente)->windowHandle(), &cerrar);
        });
        Sleep(2000);
        ProcessEventsUntil(nullptr, 50);
        EXPECT_TRUE(entrada_en_espera);
        EXPECT_EQ(dlg.clicks, 0);
        EXPECT_EQ(dlg.cancels, 0);
        EXPECT_TRUE(IsModalRunning(dlg)) << "the dialog stays open";
        // The same tap after the wait is taken.
        d.PressAt(centro.x(), centro.y());
        d.ReleaseAt(centro.x(), centro.y());
        EXPECT_EQ(dlg.clicks, 1);
    });
}

TEST(UiWait, ATapBegunBeforeAWaitCompletesAfterIt)
{
    RelojManualEnEspera reloj;
    CEsperaDlg dlg;
    ConDialogoEnEspera(dlg, [&](DialogDriver& d) {
        QWidget* mas = WidgetOf(dlg.GetDlgItem(IDC_MAS));
        const QPoint centro = mas->mapTo(WidgetOf(&dlg), mas->rect().center());
        // The press reached the button; the finger lifts while the program waits.
        d.PressAt(centro.x(), centro.y());
        QTimer::singleShot(0, mas, [&] { d.ReleaseAt(centro.x(), centro.y()); });
        Sleep(2000);
        EXPECT_EQ(dlg.clicks, 0) << "not inside the wait";
        ProcessEventsUntil([&] { return dlg.clicks > 0; }, 2000);
        EXPECT_EQ(dlg.clicks, 1);
    });
}

TEST(UiWait, WindowTimersKeepStillDuringAWaitAndTickAfterIt)
{
    CEsperaDlg dlg;
    ConDialogoEnEspera(dlg, [&](DialogDriver&) {
        dlg.SetTimer(ID_SONDEO, 5);
        Sleep(300);
        EXPECT_EQ(dlg.ticks, 0);
        ProcessEventsUntil([&] { return dlg.ticks > 0; }, 2000);
        EXPECT_GT(dlg.ticks, 0) << "the timer still runs";
        dlg.KillTimer(ID_SONDEO);
    });
    EXPECT_EQ(dlg.ticks_in_wait, 0);
}

TEST(UiWait, WorkersWindowCallsRunInTheWaitAndTheRestKeepsItsTurn)
{
    RelojManualEnEspera reloj;
    CEsperaDlg dlg;
    ConDialogoEnEspera(dlg, [&](DialogDriver&) {
        std::thread([&] {
            dlg.SetDlgItemText(IDC_ESTADO, "uno");
            dlg.PostMessage(WM_AVISO, 0, 0);
            RunOnUiThread([&] { dlg.Anotar("handed"); }, false);
            dlg.SetDlgItemText(IDC_ESTADO, "dos");
        }).join();
        Sleep(2000);
        EXPECT_EQ(dlg.Estado(), "uno") << "the text posted before the message, in the wait";
        EXPECT_TRUE(dlg.handled.empty()) << "no handler ran in the wait";
        ProcessEventsUntil([&] { return dlg.Estado() == "dos"; }, 2000);
    });
    EXPECT_EQ(dlg.handled, (std::vector<std::string>{"message / uno", "handed / uno"}));
}

} // namespace
