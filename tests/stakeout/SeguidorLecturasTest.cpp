// The reading follower of the stake-out dialogs: a reading function still
// inside when the dialog closes, the newest of several readings, and closing
// with nothing in flight.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/UiThread.h"
#include "stakeout/SeguidorLecturas.h"

namespace ostrel::testing {
namespace {

// The worker is inside and waiting for the interface thread to show its
// reading when the dialog closes: the closing serves that call (which finds
// the dialog gone and touches nothing) and returns once the worker has left.
TEST(SeguidorLecturasTest, ClosingServesTheCallAReadingInFlightWaitsFor)
{
    SeguidorLecturas seguidor;
    const SeguidorLecturas::Testigo testigo = seguidor.Vigencia();
    std::promise<void> dentro;
    std::atomic<int> servida{0}, tocada{0};
    std::thread trabajador([&] {
        SeguidorLecturas::Entrada entrada(seguidor);
        ASSERT_TRUE(entrada);
        dentro.set_value();
        ostrel::platform::RunOnUiThread(
            [&] {
                servida = 1;
                if (SeguidorLecturas::Vigente(testigo))
                    tocada = 1;
            },
            true);
    });
    dentro.get_future().wait();
    EXPECT_EQ(seguidor.EnCurso(), 1);
    seguidor.Detener();
    EXPECT_EQ(seguidor.EnCurso(), 0);
    EXPECT_EQ(servida.load(), 1);
    EXPECT_EQ(tocada.load(), 0);
    EXPECT_FALSE(SeguidorLecturas::Vigente(testigo));
    trabajador.join();
}

// Several cycles before the interface thread takes the reading: one hand-over,
// and the taker gets the newest; the next reading is handed over again.
TEST(SeguidorLecturasTest, NewestReadingWinsAndIsHandedOverOnce)
{
    SeguidorLecturas seguidor;
    EXPECT_TRUE(seguidor.Publicar(10.0, 100.0, 99.0));
    EXPECT_FALSE(seguidor.Publicar(11.0, 101.0, 98.0));
    std::thread otro([&] { EXPECT_FALSE(seguidor.Publicar(12.0, 102.0, 97.0)); });
    otro.join();
    double l[3] = {};
    EXPECT_TRUE(seguidor.Tomar(l));
    EXPECT_EQ(l[0], 12.0);
    EXPECT_EQ(l[1], 102.0);
    EXPECT_EQ(l[2], 97.0);
    EXPECT_FALSE(seguidor.Tomar(l)) << "taken once";
    EXPECT_TRUE(seguidor.Publicar(13.0, 103.0, 96.0));
}

// Stopped and resumed (a prism search), the follower drops the reading that
// waited to be taken: the call on its way finds none, and the next reading
// is handed over again.
TEST(SeguidorLecturasTest, ResumingDropsTheReadingTakenBeforeTheStop)
{
    SeguidorLecturas seguidor;
    EXPECT_TRUE(seguidor.Publicar(10.0, 100.0, 99.0));
    seguidor.PedirParada();
    seguidor.Reanudar();
    double l[3] = {};
    EXPECT_FALSE(seguidor.Tomar(l));
    EXPECT_TRUE(seguidor.Publicar(11.0, 101.0, 98.0));
    EXPECT_TRUE(seguidor.Tomar(l));
    EXPECT_EQ(l[0], 11.0);
}

// Closing with nothing in flight returns at once, twice over; a reading
// function that comes after the stop is turned away; OK's stop can be undone
// (a dialog that stays open), the final one cannot.
TEST(SeguidorLecturasTest, ClosingWithNothingInFlightAndLateCallbacks)
{
    SeguidorLecturas seguidor;
    seguidor.PedirParada();
    {
        SeguidorLecturas::Entrada entrada(seguidor);
        EXPECT_FALSE(entrada);
    }
    seguidor.Reanudar();
    {
        SeguidorLecturas::Entrada entrada(seguidor);
        EXPECT_TRUE(entrada);
    }
    EXPECT_TRUE(SeguidorLecturas::Vigente(seguidor.Vigencia()));
    seguidor.Detener();
    seguidor.Detener();
    std::thread tarde([&] {
        SeguidorLecturas::Entrada entrada(seguidor);
        EXPECT_FALSE(entrada);
    });
    tarde.join();
    EXPECT_EQ(seguidor.EnCurso(), 0);
}

} // namespace
} // namespace ostrel::testing
