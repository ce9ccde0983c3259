#pragma once
// Time for the whole process: tick counts, sleeps and time-outs all go through
// one clock so that tests can run the same code without waiting.
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/WinTypes.h"

namespace ostrel::platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; wraps like a 32-bit tick count.
    virtual std::uint32_t TickCount() = 0;
    virtual void SleepFor(std::uint32_t ms) = 0;
};

// The clock in use (the real one unless a test installed another).
Clock& CurrentClock();

// Installs a clock for the rest of the process or until the next call;
// nullptr puts the real clock back.
void InstallClock(std::shared_ptr<Clock> clock);

// A clock whose time moves only when someone sleeps on it or advances it:
// a time-out of 30 s then takes no real time at all.
class ManualClock : public Clock {
public:
    std::uint32_t TickCount() override;
    void SleepFor(std::uint32_t ms) override;
    void Advance(std::uint32_t ms);

private:
    std::uint64_t now_ms_ = 0;
};

} // namespace ostrel::platform

DWORD GetTickCount();
void Sleep(DWORD ms);
