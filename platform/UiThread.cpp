#include "platform/UiThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/UiWait.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {
namespace {

// Set once a call a worker waits for has run.
struct UiCallDone {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
};

struct UiCall {
    std::function<void()> fn;
    std::shared_ptr<UiCallDone> done;  // null when nobody waits
    bool window_call = false;          // may run while the interface thread waits
};

// Calls handed to the user-interface thread, oldest first. Each goes with
// one queued event that runs the oldest, so they keep their place among the
// window system's own events. The queue's lock, not only Qt's event queue,
// orders the hand-over: a thread checker then sees everything the worker
// did before as done before the call (Qt's own locks are invisible to it).
// The lock and the wake are never destroyed: a detached worker's last step
// may wake the server while the process ends.
std::mutex& ui_calls_mutex = *new std::mutex;
std::deque<UiCall> ui_calls;
// Wakes ServeWindowCallsUntil: a call handed over, or its condition changed.
std::condition_variable& ui_calls_changed = *new std::condition_variable;
// Events of calls that a wait of the interface thread held back, each posted
// again when the wait is over. Only the interface thread counts them.
int held_back_ui_calls = 0;

// Runs the oldest call handed over; false when none is waiting.
bool RunNextUiCall()
{
    UiCall call;
    {
        std::lock_guard lock(ui_calls_mutex);
        if (ui_calls.empty())
            return false;
        call = std::move(ui_calls.front());
        ui_calls.pop_front();
    }
    call.fn();
    call.fn = nullptr;
    if (call.done) {
        std::lock_guard lock(call.done->mutex);
        call.done->done = true;
        call.done->changed.notify_all();
    }
    return true;
}

// The event of one call handed over. While the interface thread waits, only
// window calls run: anything else, and everything behind it, keeps its turn
// until the wait is over.
void RunQueuedUiCall()
{
    if (InUiThreadWait()) {
        std::lock_guard lock(ui_calls_mutex);
        if (!ui_calls.empty() && !ui_calls.front().window_call) {
            ++held_back_ui_calls;
            return;
        }
    }
    RunNextUiCall();
}

void HandOver(QCoreApplication* app, std::function<void()> fn, std::shared_ptr<UiCallDone> done, bool window_call)
{
    std::lock_guard lock(ui_calls_mutex);
    ui_calls.push_back({std::move(fn), std::move(done), window_call});
    ui_calls_changed.notify_all();
    QMetaObject::invokeMethod(app, [] { RunQueuedUiCall(); }, Qt::QueuedConnection);
}

// Queued even on the user-interface thread; at once when no window system runs.
void PostUiCall(std::function<void()> fn, bool window_call)
{
    auto* app = QCoreApplication::instance();
    if (!app) {
        fn();
        return;
    }
    HandOver(app, std::move(fn), nullptr, window_call);
}

} // namespace

bool IsUiThread()
{
    auto* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void RunOnUiThread(std::function<void()> fn, bool wait)
{
    auto* app = QCoreApplication::instance();
    if (!app || IsUiThread()) {
        fn();
        return;
    }
    if (!wait) {
        HandOver(app, std::move(fn), nullptr, false);
        return;
    }
    auto done = std::make_shared<UiCallDone>();
    HandOver(app, std::move(fn), done, false);
    std::unique_lock lock(done->mutex);
    done->changed.wait(lock, [&] { return done->done; });
}

void PostToUiThread(std::function<void()> fn)
{
    PostUiCall(std::move(fn), false);
}

void PostWindowCall(std::function<void()> fn)
{
    PostUiCall(std::move(fn), true);
}

void RunWindowCall(std::function<void()> fn)
{
    if (IsUiThread())
        fn();
    else
        PostWindowCall(std::move(fn));
}

void ResumeHeldUiCalls()
{
    auto* app = QCoreApplication::instance();
    const int held = std::exchange(held_back_ui_calls, 0);
    for (int i = 0; app && i < held; ++i)
        QMetaObject::invokeMethod(app, [] { RunQueuedUiCall(); }, Qt::QueuedConnection);
}

void ProcessEventsUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!(done && done())) {
        // Called from inside a posted event, the event loop leaves the events
        // queued behind that one until something new is posted; a worker
        // waiting on one of them posts nothing more.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // What was queued has run once, however busy the machine or short `ms`.
        if (timer.elapsed() >= ms)
            return;
        QThread::msleep(1);
    }
}

// The worker waited for may be inside an instrument's time-out: the windows
// keep painting meanwhile (UiWait.h).
void WaitServingWindowCalls(const std::function<bool()>& done)
{
    const bool serve = IsUiThread();
    while (!done()) {
        if (serve && RunNextUiCall())
            continue;
        if (serve)
            KeepWindowsPainted();
        QThread::msleep(1);
    }
}

void ServeWindowCallsUntil(const std::function<bool()>& done)
{
    const bool serve = IsUiThread() && QCoreApplication::instance() != nullptr;
    const auto ready = [&] { return (serve && !ui_calls.empty()) || done(); };
    for (;;) {
        if (done())
            return;
        if (serve && RunNextUiCall())
            continue;
        if (serve)
            KeepWindowsPainted();
        std::unique_lock lock(ui_calls_mutex);
        if (serve)
            ui_calls_changed.wait_for(lock, std::chrono::milliseconds(kUiWaitPaintMs), ready);
        else
            ui_calls_changed.wait(lock, ready);
    }
}

void WakeWindowCallServer()
{
    std::lock_guard lock(ui_calls_mutex);
    ui_calls_changed.notify_all();
}

} // namespace ostrel::platform
