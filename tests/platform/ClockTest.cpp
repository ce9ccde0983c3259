/*
 * Tests the platform's tick count, sleeps, waits and calendar time, some on a clock that the test
 * moves and some on the real one. A test that needs exact times creates a ManualClockScope, after
 * which GetTickCount, Sleep, GetSystemTime and GetLocalTime work on that installed clock until the
 * scope ends. Sleep moves the manual clock forward itself, whereas WaitOnClock does not, so the
 * manual test of waits puts the waiter on a second thread and advances the time from the first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <future>
#include <memory>
#include <thread>

#include "platform/Clock.h"

namespace pf = ostrel::platform;

namespace {
// Installs a manual clock for one test and puts the real one back.
struct ManualClockScope {
    explicit ManualClockScope(std::int64_t wall_ms = 0) : clock(std::make_shared<pf::ManualClock>(wall_ms))
    {
        pf::InstallClock(clock);
    }
    ~ManualClockScope() { pf::InstallClock(nullptr); }
    std::shared_ptr<pf::ManualClock> clock;
};

// The loop the drivers run while they wait for a reply: poll, sleep 100 ms.
int PollUntil(DWORD timeout_ms, int answer_after_polls)
{
    DWORD start = GetTickCount();
    for (int polls = 1;; ++polls) {
        if (polls == answer_after_polls)
            return polls;
        // Poll n runs after n - 1 sleeps, so a time-out of 30000 ms ends on poll 301, when the
        // elapsed time reaches 30000. The unsigned difference stays right when the tick count
        // wraps.
        if (GetTickCount() - start >= timeout_ms)
            return 0;
        Sleep(100);
    }
}
} // namespace

TEST(Clock, ManualClockRunsTimeOutsWithoutWaiting)
{
    ManualClockScope scope;
    EXPECT_EQ(PollUntil(30000, -1), 0);
    EXPECT_EQ(GetTickCount(), 30000u) << "the time-out ends on the first poll past it";
    EXPECT_EQ(PollUntil(30000, 5), 5);
    EXPECT_EQ(GetTickCount(), 30400u) << "four sleeps before the answer";
    // What this takes in real time is no functional property: a busy
    // machine stretches every step.
}

TEST(Clock, TickCountWrapsLikeA32BitCounterAndDifferencesStillWork)
{
    ManualClockScope scope;
    // Adding 0x200 to 0xFFFFFF00 gives 0x100000100, of which 32 bits keep 0x100: less than start,
    // yet 0x100 - 0xFFFFFF00 is again 0x200 in unsigned arithmetic.
    scope.clock->Advance(0xFFFFFF00u);
    DWORD start = GetTickCount();
    Sleep(0x200);
    EXPECT_LT(GetTickCount(), start) << "the counter wrapped";
    EXPECT_EQ(GetTickCount() - start, 0x200u);
}

TEST(Clock, RealClockSleepsAndCounts)
{
    DWORD start = GetTickCount();
    Sleep(50);
    DWORD elapsed = GetTickCount() - start;
    EXPECT_GE(elapsed, 50u);
    EXPECT_LT(elapsed, 2000u);
    EXPECT_TRUE(pf::CurrentClock()->RunsInRealTime());
}

// A wait for another thread ends when that thread says so; on a manual clock
// the waiter never moves the time itself, so its time-out runs out only as
// the test moves it, however long the other thread takes in real time.
TEST(Clock, WaitOnClockEndsWithTheEventOrWhenTheClockPassesTheTimeOut)
{
    ManualClockScope scope;
    scope.clock->Advance(1000);
    std::atomic<int> done{0};
    const DWORD start = GetTickCount();
    auto waiter = std::async(std::launch::async, [&] {
        return pf::WaitOnClock([&] { return done.load() != 0; }, start, 5000);
    });
    // wait_for measures real time: after 100 ms of it the waiter must still be blocked, as the
    // manual clock stands still.
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout)
        << "waiting moved the manual clock";
    EXPECT_EQ(GetTickCount(), start);
    scope.clock->Advance(4999);
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    scope.clock->Advance(1);
    EXPECT_FALSE(waiter.get()) << "5000 ms of the clock passed";

    const DWORD again = GetTickCount();
    auto second = std::async(std::launch::async, [&] {
        return pf::WaitOnClock([&] { return done.load() != 0; }, again, 5000);
    });
    // The flag is set before the wake-up, so a waiter that checks its condition again on waking
    // finds it true.
    done = 1;
    pf::WakeClockWaiters();
    EXPECT_TRUE(second.get());
    EXPECT_EQ(GetTickCount(), again);
}

TEST(Clock, RealClockWaitEndsWithTheEventOrTheTimeOut)
{
    std::atomic<int> done{0};
    const DWORD start = GetTickCount();
    EXPECT_FALSE(pf::WaitOnClock([&] { return done.load() != 0; }, start, 30));
    EXPECT_GE(GetTickCount() - start, 30u);
    std::thread setter([&] {
        done = 1;
        pf::WakeClockWaiters();
    });
    EXPECT_TRUE(pf::WaitOnClock([&] { return done.load() != 0; }, GetTickCount(), 60000));
    setter.join();
}

TEST(Clock, UniversalAndLocalTimeOfTheClock)
{
    // 2026-03-29 00:59:59.750 UTC, one second before summer time starts in Spain.
    ManualClockScope scope(1774745999750);
    const char* saved = std::getenv("TZ");
    // The text is copied because setenv may overwrite what getenv pointed to; afterwards saved
    // serves only to tell an unset variable from a set one.
    std::string saved_tz = saved ? saved : "";
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();

    // The advances add up from case to case: 250 ms reach 01:00:00 UTC, where local time goes from
    // 01:59:59 to 03:00, and 82800000 ms are 23 hours, which reach the next midnight. The
    // initialisers follow SYSTEMTIME, with the day of the week, Sunday being 0, before the day.
    struct Case {
        const char* label;
        std::uint32_t advance_ms;
        SYSTEMTIME utc;
        SYSTEMTIME local;
    } cases[] = {
        {"winter time, Sunday", 0, {2026, 3, 0, 29, 0, 59, 59, 750}, {2026, 3, 0, 29, 1, 59, 59, 750}},
        {"summer time has started", 250, {2026, 3, 0, 29, 1, 0, 0, 0}, {2026, 3, 0, 29, 3, 0, 0, 0}},
        {"next day at UTC midnight", 82800000, {2026, 3, 1, 30, 0, 0, 0, 0}, {2026, 3, 1, 30, 2, 0, 0, 0}},
    };
    auto same = [](const SYSTEMTIME& a, const SYSTEMTIME& b) {
        return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDayOfWeek == b.wDayOfWeek && a.wDay == b.wDay
            && a.wHour == b.wHour && a.wMinute == b.wMinute && a.wSecond == b.wSecond
            && a.wMilliseconds == b.wMilliseconds;
    };
    for (const auto& c : cases) {
        scope.clock->Advance(c.advance_ms);
        SYSTEMTIME utc{}, local{};
        GetSystemTime(&utc);
        GetLocalTime(&local);
        EXPECT_TRUE(same(utc, c.utc)) << c.label << ": " << utc.wYear << "-" << utc.wMonth << "-" << utc.wDay
                                      << " " << utc.wHour << ":" << utc.wMinute << ":" << utc.wSecond;
        EXPECT_TRUE(same(local, c.local)) << c.label << ": local hour " << local.wHour;
    }

    if (saved)
        ::setenv("TZ", saved_tz.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(Clock, RealUniversalTimeIsTheSystemTime)
{
    SYSTEMTIME utc{};
    std::time_t before = std::time(nullptr);
    GetSystemTime(&utc);
    std::tm tm{};
    ::gmtime_r(&before, &tm);
    // tm_year counts from 1900 and tm_mon from 0, so 2026 is held as 126 and March as 2.
    EXPECT_EQ(utc.wYear, tm.tm_year + 1900);
    EXPECT_EQ(utc.wMonth, tm.tm_mon + 1);
    EXPECT_EQ(utc.wDay, tm.tm_mday);
}
