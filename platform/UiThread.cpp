#include "platform/UiThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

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

void HandOver(QCoreApplication* app, std::function<void()> fn, std::shared_ptr<UiCallDone> done)
{
    std::lock_guard lock(ui_calls_mutex);
    ui_calls.push_back({std::move(fn), std::move(done)});
    ui_calls_changed.notify_all();
    QMetaObject::invokeMethod(app, [] { RunNextUiCall(); }, Qt::QueuedConnection);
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
        HandOver(app, std::move(fn), nullptr);
        return;
    }
    auto done = std::make_shared<UiCallDone>();
    HandOver(app, std::move(fn), done);
    std::unique_lock lock(done->mutex);
    done->changed.wait(lock, [&] { return done->done; });
}

void PostToUiThread(std::function<void()> fn)
{
    auto* app = QCoreApplication::instance();
    if (!app) {
        fn();
        return;
    }
    HandOver(app, std::move(fn), nullptr);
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

void WaitServingWindowCalls(const std::function<bool()>& done)
{
    const bool serve = IsUiThread();
    while (!done()) {
        if (!(serve && RunNextUiCall()))
            QThread::msleep(1);
    }
}

void ServeWindowCallsUntil(const std::function<bool()>& done)
{
    const bool serve = IsUiThread() && QCoreApplication::instance() != nullptr;
    for (;;) {
        if (done())
            return;
        if (serve && RunNextUiCall())
            continue;
        std::unique_lock lock(ui_calls_mutex);
        ui_calls_changed.wait(lock, [&] { return (serve && !ui_calls.empty()) || done(); });
    }
}

void WakeWindowCallServer()
{
    std::lock_guard lock(ui_calls_mutex);
    ui_calls_changed.notify_all();
}

} // namespace ostrel::platform
