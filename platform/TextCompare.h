#pragma once
// Comparison of 8-bit texts without regard to case, as the window system's
// runtime offers it: ASCII letters fold, every other byte compares as is.

namespace ostrel::platform {

// Negative, zero or positive as `a` sorts before, equal to or after `b`.
int CompareNoCase(const char* a, const char* b);

} // namespace ostrel::platform
