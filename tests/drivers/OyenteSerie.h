#pragma once
// Waiting, by events rather than by time, until what the simulator sent has
// reached the text of a driver that takes its input on a listener thread
// (the remote link's receiver).
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "platform/SerialListener.h"
#include "tools/instrument-sim/Simulador.h"

namespace ostrel::testing {

// Looks again and again; the limit only keeps a broken build from hanging.
inline void EsperarQue(const std::function<bool()>& condicion)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condicion() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// The simulator has answered all it was sent and sent all that is due by
// the clock, the driver's port holds nothing unread, and every listener has
// since completed two turns, so what it took from the port is in the
// driver's text. Without a listener running, the simulator's rest is enough.
inline void AsentarOyente(sim::Simulador& simulador)
{
    simulador.EsperarReposo();
    if (platform::SerialListenersRunning() == 0)
        return;
    EsperarQue([&simulador] { return simulador.PorEntregar() == 0; });
    const std::uint64_t vueltas = platform::SerialListenerTurns();
    EsperarQue([vueltas] { return platform::SerialListenerTurns() >= vueltas + 2; });
}

} // namespace ostrel::testing
