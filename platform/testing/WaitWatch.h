#pragma once
// Watches the waits of the user-interface thread (a driver's time-out, say)
// from inside them: at every turn a wait gives the window system, the watch
// asks its window to paint again, as a window uncovered would, notes whether
// the wait cursor shows and runs the test's own step (a tap, a key, a call
// that must not get through). It notes when the window painted inside a wait.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CWnd;

namespace ostrel::testing {

class WaitWatch {
public:
    // `window` may be null: then only `each_turn` runs.
    explicit WaitWatch(CWnd* window, std::function<void()> each_turn = {});
    ~WaitWatch();
    WaitWatch(const WaitWatch&) = delete;
    WaitWatch& operator=(const WaitWatch&) = delete;

    // Clock ticks of the window's paints inside waits.
    const std::vector<std::uint32_t>& Paints() const;
    // The longest stretch between two of them, in ms of the clock.
    std::uint32_t LongestGap() const;
    // Turns the waits gave, and those without the wait cursor.
    int Turns() const;
    int TurnsWithoutWaitCursor() const;

private:
    class Watcher;
    std::unique_ptr<Watcher> watcher_;
};

} // namespace ostrel::testing
