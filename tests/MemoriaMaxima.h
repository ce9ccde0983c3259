#pragma once
// The peak memory of the test process, so that a test can tell that a call
// took no memory sized by what a file declares: its growth across the call.
#include <sys/resource.h>

namespace ostrel::testing {

// The most memory the process has held so far, in bytes.
inline long long MemoriaMaxima()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<long long>(uso.ru_maxrss) * 1024;
}

} // namespace ostrel::testing
