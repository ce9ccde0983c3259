#pragma once
// Time for the whole process: tick counts, sleeps, time-outs and the calendar
// all go through one clock so that tests can run the same code without waiting.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/WinTypes.h"

namespace ostrel::platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; wraps like a 32-bit tick count.
    virtual std::uint32_t TickCount() = 0;
    virtual void SleepFor(std::uint32_t ms) = 0;
    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t WallTimeMs() = 0;
    // false for a clock whose time moves only when it is told to: code that
    // waits for outside input then waits in steps through SleepFor.
    virtual bool RunsInRealTime() const { return true; }
    // Waits until `done` answers true or `ms` of this clock's time have
    // passed since tick `start`; true when `done` did. The waiter wakes when
    // WakeClockWaiters is called or the clock moves, so whoever makes `done`
    // true calls WakeClockWaiters. Unlike SleepFor, waiting never moves a
    // manual clock: its time-out runs out only as others move the time.
    // `done` runs under the waiters' lock: it only looks, never waits or wakes.
    virtual bool WaitUntil(const std::function<bool()>& done, std::uint32_t start, std::uint32_t ms);
};

// The clock in use (the real one unless a test installed another). Keep the
// pointer for as long as it is used: another thread may install a new clock.
std::shared_ptr<Clock> CurrentClock();

// Installs a clock for the rest of the process or until the next call;
// nullptr puts the real clock back.
void InstallClock(std::shared_ptr<Clock> clock);

// Clock::WaitUntil on the clock in use.
bool WaitOnClock(const std::function<bool()>& done, std::uint32_t start, std::uint32_t ms);
// Wakes every WaitUntil, so that it looks at its `done` again.
void WakeClockWaiters();

// A clock whose time moves only when someone sleeps on it or advances it:
// a time-out of 30 s then takes no real time at all.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::int64_t wall_start_ms = 0) : wall_start_ms_(wall_start_ms) {}
    std::uint32_t TickCount() override;
    void SleepFor(std::uint32_t ms) override;
    std::int64_t WallTimeMs() override;
    bool RunsInRealTime() const override { return false; }
    void Advance(std::uint32_t ms);

private:
    std::mutex mutex_;
    std::int64_t wall_start_ms_;
    std::uint64_t now_ms_ = 0;
};

} // namespace ostrel::platform

// A calendar time split into its fields, as the system's code reads it.
struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;      // 1..12
    WORD wDayOfWeek;  // 0 Sunday .. 6 Saturday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

DWORD GetTickCount();
void Sleep(DWORD ms);
// Universal time of the clock.
void GetSystemTime(SYSTEMTIME* time);
// Local time of the clock in the process's time zone (TZ).
void GetLocalTime(SYSTEMTIME* time);
