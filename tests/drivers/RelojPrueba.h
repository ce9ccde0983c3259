#pragma once
// The clock of the driver tests: the platform's manual clock, whose time moves
// only when the driver sleeps. Around each sleep it can hold the driver at a
// gate the test opens, move time in steps, let the instrument side catch up
// after every step and give it some real time, and it records every pause
// with the wait cursor's depth at the time.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "platform/WaitCursor.h"

namespace ostrel::testing {

class RelojPrueba : public platform::ManualClock {
public:
    using ManualClock::ManualClock;

    // Set before the clock is installed: called on the sleeping thread after
    // every step, so that the instrument has answered what it was sent.
    std::function<void()> alAvanzar;
    // A sleep moves time in steps of at most this many ms (0: in one step).
    std::uint32_t pasoMaximo = 0;
    // Real time given to the instrument's own threads after every step.
    std::atomic<std::uint32_t> cesionMs {0};

    void SleepFor(std::uint32_t ms) override
    {
        {
            std::unique_lock bloqueo(mutex);
            cambio.wait(bloqueo, [this] { return compuertaAbierta; });
            pausas.push_back(ms);
            cursores.push_back(platform::WaitCursorDepth());
        }
        std::uint32_t hecho = 0;
        do {
            const std::uint32_t paso = pasoMaximo ? std::min(ms - hecho, pasoMaximo) : ms - hecho;
            Advance(paso);
            hecho += paso;
            if (alAvanzar)
                alAvanzar();
            if (const std::uint32_t cesion = cesionMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(cesion));
        } while (hecho < ms);
    }

    // A closed gate holds every sleep until the test opens it again.
    void CerrarCompuerta()
    {
        std::lock_guard bloqueo(mutex);
        compuertaAbierta = false;
    }
    void AbrirCompuerta()
    {
        std::lock_guard bloqueo(mutex);
        compuertaAbierta = true;
        cambio.notify_all();
    }

    // The pauses taken, in order, and how many were of exactly `ms`.
    std::vector<std::uint32_t> Pausas()
    {
        std::lock_guard bloqueo(mutex);
        return pausas;
    }
    int Pausas(std::uint32_t ms)
    {
        std::lock_guard bloqueo(mutex);
        return static_cast<int>(std::count(pausas.begin(), pausas.end(), ms));
    }
    // The wait cursor's depth during each pause.
    std::vector<int> Cursores()
    {
        std::lock_guard bloqueo(mutex);
        return cursores;
    }
    void OlvidarPausas()
    {
        std::lock_guard bloqueo(mutex);
        pausas.clear();
        cursores.clear();
    }

private:
    std::mutex mutex;
    std::condition_variable cambio;
    bool compuertaAbierta = true;
    std::vector<std::uint32_t> pausas;
    std::vector<int> cursores;
};

} // namespace ostrel::testing
