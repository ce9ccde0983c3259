#include "platform/UiWait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/Clock.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {
namespace {

// Only the user-interface thread touches these.
int ui_wait_depth = 0;
bool ui_wait_painting = false;
bool ui_wait_painted = false;
std::uint32_t ui_wait_last_paint = 0;

QGuiApplication* WindowSystemOfThisThread()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread() || QCoreApplication::closingDown())
        return nullptr;
    return app;
}

// One wait of the interface thread, nested or not; inactive anywhere else.
class UiThreadWait {
public:
    UiThreadWait()
    {
        QGuiApplication* app = WindowSystemOfThisThread();
        active_ = app != nullptr;
        if (!active_ || ui_wait_depth++ > 0)
            return;
        FilterInputInWaits(app);
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~UiThreadWait()
    {
        if (!active_ || --ui_wait_depth > 0)
            return;
        QGuiApplication::restoreOverrideCursor();
        ResumeHeldUiCalls();
        DeliverInputHeldByWaits();
    }
    UiThreadWait(const UiThreadWait&) = delete;
    UiThreadWait& operator=(const UiThreadWait&) = delete;

    bool Active() const { return active_; }

    // Lets the windows paint and the posted window calls run, once
    // kUiWaitPaintMs of the clock have passed since the last time. Posted
    // events are sent first and last: called from inside a posted event, the
    // event loop would leave those queued behind it alone.
    void PaintIfDue(std::uint32_t now)
    {
        if (ui_wait_painted && now - ui_wait_last_paint < kUiWaitPaintMs)
            return;
        PaintNow(now);
    }

    void PaintNow(std::uint32_t now)
    {
        if (ui_wait_painting)
            return;
        ui_wait_painting = true;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        ui_wait_painting = false;
        ui_wait_painted = true;
        ui_wait_last_paint = now;
    }

private:
    bool active_ = false;
};

} // namespace

void SleepKeepingWindowsPainted(Clock& clock, std::uint32_t ms)
{
    UiThreadWait wait;
    if (!wait.Active()) {
        clock.SleepFor(ms);
        return;
    }
    // A test clock moves by whole sleeps: painting before and after each.
    if (!clock.RunsInRealTime()) {
        wait.PaintIfDue(clock.TickCount());
        clock.SleepFor(ms);
        wait.PaintIfDue(clock.TickCount());
        return;
    }
    const std::uint32_t start = clock.TickCount();
    for (;;) {
        wait.PaintIfDue(clock.TickCount());
        const std::uint32_t elapsed = clock.TickCount() - start;
        if (elapsed >= ms)
            return;
        clock.SleepFor(std::min(ms - elapsed, kUiWaitPaintMs));
    }
}

void KeepWindowsPainted()
{
    UiThreadWait wait;
    if (wait.Active())
        wait.PaintIfDue(CurrentClock()->TickCount());
}

void LockKeepingWindowsPainted(std::recursive_mutex& mutex)
{
    if (mutex.try_lock())
        return;
    UiThreadWait wait;
    if (!wait.Active()) {
        mutex.lock();
        return;
    }
    while (!mutex.try_lock()) {
        wait.PaintIfDue(CurrentClock()->TickCount());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void DropPendingInput()
{
    UiThreadWait wait;
    if (wait.Active())
        wait.PaintNow(CurrentClock()->TickCount());
}

bool UiThreadWaiting()
{
    return ui_wait_depth > 0;
}

bool InUiThreadWait()
{
    return WindowSystemOfThisThread() != nullptr && ui_wait_depth > 0;
}

} // namespace ostrel::platform
