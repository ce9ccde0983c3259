#pragma once
// Starting another program (the external CAD program). The arguments go to
// it one by one as given; no shell ever reads them.
#include <string>
#include <vector>

namespace ostrel::platform {

// Starts arguments[0] (a path, or a name looked up in PATH) with the
// arguments (Windows-1252, handed over as UTF-8), in the current folder and
// environment, without this program's open files, and does not wait for it.
// true when the program started; otherwise `error_code` gets the system's
// error number (2 for a missing program) and `error_text` says why.
bool StartProcess(const std::vector<std::string>& arguments, int* error_code = nullptr,
                  std::string* error_text = nullptr);

} // namespace ostrel::platform
