/*
 * Holds the clock the process runs on and the place where its time-outs wait. The tick, sleep and
 * calendar functions ask CurrentClock anew at each call, so a newly installed clock counts from
 * the next call on. Waiters on any clock share one condition variable, and a wake rouses them all
 * to test their own condition again.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <condition_variable>
#include <ctime>
#include <thread>

#include "platform/UiWait.h"

namespace ostrel::platform {
namespace {

class RealClock : public Clock {
public:
    std::uint32_t TickCount() override
    {
        // A steady clock does not jump when the system's time is set. The cast keeps the low 32
        // bits, so the count wraps after 2^32 ms, about 49.7 days.
        auto since = std::chrono::steady_clock::now() - start_;
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
    }
    void SleepFor(std::uint32_t ms) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    std::int64_t WallTimeMs() override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Never destroyed, as the waiters below: a detached worker may still sleep
// or read the clock while the process ends.
std::mutex& clock_mutex = *new std::mutex;
// Empty means that the real clock is in use.
std::shared_ptr<Clock>& installed = *new std::shared_ptr<Clock>;

// Where WaitUntil waits. A `done` whose setter forgets to wake is still
// looked at again after this much real time. Never destroyed: a detached
// worker's last step wakes the waiters, and the process may be ending then.
std::mutex& waiters_mutex = *new std::mutex;
std::condition_variable& waiters = *new std::condition_variable;
constexpr std::uint32_t kLookAgainMs = 20;

std::shared_ptr<Clock> RealClockInstance()
{
    static std::shared_ptr<Clock>& real = *new std::shared_ptr<Clock>(std::make_shared<RealClock>());
    return real;
}

void Split(const std::tm& tm, int ms, SYSTEMTIME* out)
{
    out->wYear = static_cast<WORD>(tm.tm_year + 1900);
    out->wMonth = static_cast<WORD>(tm.tm_mon + 1);
    out->wDayOfWeek = static_cast<WORD>(tm.tm_wday);
    out->wDay = static_cast<WORD>(tm.tm_mday);
    out->wHour = static_cast<WORD>(tm.tm_hour);
    out->wMinute = static_cast<WORD>(tm.tm_min);
    out->wSecond = static_cast<WORD>(tm.tm_sec);
    out->wMilliseconds = static_cast<WORD>(ms);
}

// Floor division, so that times before 1970 split correctly too.
void SplitWallTime(bool local, SYSTEMTIME* out)
{
    std::int64_t ms = CurrentClock()->WallTimeMs();
    std::int64_t seconds = ms / 1000;
    int rest = static_cast<int>(ms % 1000);
    // C++ division rounds toward zero: -1 ms gives 0 seconds and rest -1, which becomes second -1
    // and 999 ms, the last millisecond of 1969.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (local)
        ::localtime_r(&t, &tm);
    else
        ::gmtime_r(&t, &tm);
    Split(tm, rest, out);
}

} // namespace

std::shared_ptr<Clock> CurrentClock()
{
    std::lock_guard lock(clock_mutex);
    return installed ? installed : RealClockInstance();
}

void InstallClock(std::shared_ptr<Clock> clock)
{
    // The former clock is let go under this lock. If this was its last owner its destructor runs
    // here, and it must not call CurrentClock.
    std::lock_guard lock(clock_mutex);
    installed = std::move(clock);
}

bool Clock::WaitUntil(const std::function<bool()>& done, std::uint32_t start, std::uint32_t ms)
{
    std::unique_lock lock(waiters_mutex);
    for (;;) {
        // Tested before the time, so that even `ms` = 0 gets one look and a condition met at the
        // last moment counts as met.
        if (done())
            return true;
        // Unsigned subtraction carries over the wrap: from start 0xFFFFFFF0 to tick 0x10 gives
        // 0x20, 32 ms.
        const std::uint32_t elapsed = TickCount() - start;
        if (elapsed >= ms)
            return false;
        // A manual clock's time moves only when someone moves it, which wakes us.
        const std::uint32_t slice = RunsInRealTime() ? std::min(ms - elapsed, kLookAgainMs) : kLookAgainMs;
        // Lets go of the lock while it waits. With 10 ms left the slice is 10, not 20, so a real
        // clock's time-out is not overrun by a full step.
        waiters.wait_for(lock, std::chrono::milliseconds(slice));
    }
}

bool WaitOnClock(const std::function<bool()>& done, std::uint32_t start, std::uint32_t ms)
{
    return CurrentClock()->WaitUntil(done, start, ms);
}

// Taking the lock once means that a waiter that has just found `done` false is already waiting, so
// the wake cannot fall between its look and its wait.
void WakeClockWaiters()
{
    { std::lock_guard lock(waiters_mutex); }
    waiters.notify_all();
}

std::uint32_t ManualClock::TickCount()
{
    std::lock_guard lock(mutex_);
    return static_cast<std::uint32_t>(now_ms_);
}

void ManualClock::SleepFor(std::uint32_t ms)
{
    Advance(ms);
    std::this_thread::yield();
}

std::int64_t ManualClock::WallTimeMs()
{
    std::lock_guard lock(mutex_);
    return wall_start_ms_ + static_cast<std::int64_t>(now_ms_);
}

void ManualClock::Advance(std::uint32_t ms)
{
    {
        // Released before the wake: WaitUntil holds the waiters' lock while TickCount takes this
        // one, so taking them here in the opposite order could deadlock.
        std::lock_guard lock(mutex_);
        now_ms_ += ms;
    }
    WakeClockWaiters();
}

} // namespace ostrel::platform

DWORD GetTickCount()
{
    return ostrel::platform::CurrentClock()->TickCount();
}

void Sleep(DWORD ms)
{
    // The temporary shared_ptr lives until the call returns, which keeps the clock alive for the
    // whole sleep even if another is installed meanwhile.
    ostrel::platform::SleepKeepingWindowsPainted(*ostrel::platform::CurrentClock(), ms);
}

void GetSystemTime(SYSTEMTIME* time)
{
    ostrel::platform::SplitWallTime(false, time);
}

void GetLocalTime(SYSTEMTIME* time)
{
    ostrel::platform::SplitWallTime(true, time);
}
