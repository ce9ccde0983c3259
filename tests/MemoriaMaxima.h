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

// ThreadSanitizer keeps shadow memory beside what the program touches,
// several times its size; the growth is counted in the program's own bytes.
#if defined(__SANITIZE_THREAD__)
constexpr long long SOMBRA_MEMORIA = 4;
#else
constexpr long long SOMBRA_MEMORIA = 1;
#endif

// The peak memory's growth since `antes` (a MemoriaMaxima), in the
// program's own bytes.
inline long long MemoriaTomadaDesde(long long antes)
{
    return (MemoriaMaxima() - antes) / SOMBRA_MEMORIA;
}

} // namespace ostrel::testing
