// Only in a build with ThreadSanitizer: its runtime (GCC 12's) does not
// intercept pthread_mutex_clocklock, through which the standard library's
// timed mutexes wait with a deadline, so a lock taken that way is invisible
// to it (an "unlock of an unlocked mutex", and races reported under a held
// lock). This definition comes before the C library's and does the same
// through pthread_mutex_timedlock, which the runtime intercepts.
#if defined(__SANITIZE_THREAD__)
#include <pthread.h>
#include <time.h>

extern "C" int pthread_mutex_clocklock(pthread_mutex_t* mutex, clockid_t clock, const struct timespec* deadline) noexcept
{
    timespec now{};
    timespec real{};
    ::clock_gettime(clock, &now);
    ::clock_gettime(CLOCK_REALTIME, &real);
    long long left = (deadline->tv_sec - now.tv_sec) * 1000000000LL + (deadline->tv_nsec - now.tv_nsec);
    if (left < 0)
        left = 0;
    const long long ns = real.tv_nsec + left;
    const timespec until{static_cast<time_t>(real.tv_sec + ns / 1000000000LL), static_cast<long>(ns % 1000000000LL)};
    return ::pthread_mutex_timedlock(mutex, &until);
}
#endif
