#pragma once
// Waits of the user-interface thread. The thread that owns the windows
// sometimes has to wait: a driver's pauses and reply time-outs, a pause of
// the system's own, a serial read. Meanwhile its windows keep painting under
// the wait cursor, and the window calls workers post (texts, enabling,
// repaints, progress) still reach them. Nothing else runs: the user's keys,
// clicks and closing are dropped, not kept for later (a tap on a busy screen
// must not act on whatever screen follows the wait; only a tap or key whose
// press came before the wait gets its release after it), window timers do
// not fire, and posted messages, calls a worker waits for and work handed
// over with RunOnUiThread keep their turn until the wait is over, so that no
// handler of the system starts an instrument exchange inside another.
// Anywhere else (a worker, no window system) a wait only waits.
#include <cstdint>
#include <mutex>

namespace ostrel::platform {

class Clock;

// How often, in milliseconds of the clock, a wait lets the windows paint.
constexpr std::uint32_t kUiWaitPaintMs = 50;

// Sleeps `ms` of `clock`, the windows kept painted as above.
void SleepKeepingWindowsPainted(Clock& clock, std::uint32_t ms);

// For a wait that does not go through Sleep: one round of the windows' work
// when kUiWaitPaintMs have passed since the last. A caller waits in steps no
// longer than that.
void KeepWindowsPainted();

// Locks `mutex`. Another thread may hold it for long (a worker inside a
// driver's reply time-out): the user-interface thread then waits with its
// windows kept painted, without moving a test clock.
void LockKeepingWindowsPainted(std::recursive_mutex& mutex);

// True while the user-interface thread is in such a wait.
bool InUiThreadWait();

} // namespace ostrel::platform
