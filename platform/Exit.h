#pragma once
// Ending the process. The program ends through here so that tests can watch a
// fatal path (a missing mandatory file, an unloaded catalogue) end with its code.
#include <functional>

namespace ostrel::platform {

// Ends the process with `code` after running the installed handler, if any.
// A test's handler normally throws to get back to the test.
[[noreturn]] void ExitProcess(int code);

// Installs the handler that ExitProcess runs first; an empty one removes it.
void SetExitHandler(std::function<void(int)> handler);

} // namespace ostrel::platform
