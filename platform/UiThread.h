#pragma once
// The user-interface thread. Windows belong to it: a call made from a worker
// thread is handed to it, and the worker waits only where it needs a result.
#include <functional>
#include <optional>
#include <type_traits>

namespace ostrel::platform {

// True on the thread that runs the window system (and when none runs yet).
bool IsUiThread();

// Runs `fn` on the user-interface thread: at once when called there; from a
// worker, queued and, when `wait`, waited for. A queued call keeps its turn
// while that thread waits (UiWait.h).
void RunOnUiThread(std::function<void()> fn, bool wait);

// Runs `fn` on the user-interface thread and answers its result, the same way.
template <class F>
auto CallOnUiThread(F&& fn) -> std::invoke_result_t<F>
{
    using R = std::invoke_result_t<F>;
    if (IsUiThread())
        return fn();
    if constexpr (std::is_void_v<R>) {
        RunOnUiThread(std::forward<F>(fn), true);
    } else {
        std::optional<R> result;
        RunOnUiThread([&] { result.emplace(fn()); }, true);
        return std::move(*result);
    }
}

// Waits until `done` answers true. On the user-interface thread it runs,
// meanwhile, the window calls that workers hand to it, since a worker being
// waited for may itself be waiting on one of them, and keeps the windows
// painted as any wait of that thread does (UiWait.h).
void WaitServingWindowCalls(const std::function<bool()>& done);

// The same without polling: the caller sleeps until a window call is handed
// over or WakeWindowCallServer is called, so whoever makes `done` true must
// call WakeWindowCallServer afterwards.
void ServeWindowCallsUntil(const std::function<bool()>& done);
void WakeWindowCallServer();

// Lets queued window work run (timers, posted messages, repaints) for at most
// `ms` milliseconds or until `done` answers true; work queued before the call
// runs even when `ms` is 0.
void ProcessEventsUntil(const std::function<bool()>& done, int ms);

} // namespace ostrel::platform
