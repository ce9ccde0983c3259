#include "platform/Clock.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace ostrel::platform {
namespace {

class RealClock : public Clock {
public:
    std::uint32_t TickCount() override
    {
        auto since = std::chrono::steady_clock::now() - start_;
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
    }
    void SleepFor(std::uint32_t ms) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::mutex clock_mutex;
std::shared_ptr<Clock> installed;

std::shared_ptr<Clock> RealClockInstance()
{
    static std::shared_ptr<Clock> real = std::make_shared<RealClock>();
    return real;
}

} // namespace

Clock& CurrentClock()
{
    std::lock_guard lock(clock_mutex);
    return installed ? *installed : *RealClockInstance();
}

void InstallClock(std::shared_ptr<Clock> clock)
{
    std::lock_guard lock(clock_mutex);
    installed = std::move(clock);
}

namespace {
std::mutex manual_mutex;
}

std::uint32_t ManualClock::TickCount()
{
    std::lock_guard lock(manual_mutex);
    return static_cast<std::uint32_t>(now_ms_);
}

void ManualClock::SleepFor(std::uint32_t ms)
{
    Advance(ms);
    std::this_thread::yield();
}

void ManualClock::Advance(std::uint32_t ms)
{
    std::lock_guard lock(manual_mutex);
    now_ms_ += ms;
}

} // namespace ostrel::platform

DWORD GetTickCount()
{
    return ostrel::platform::CurrentClock().TickCount();
}

void Sleep(DWORD ms)
{
    ostrel::platform::CurrentClock().SleepFor(ms);
}
