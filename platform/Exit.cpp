/*
 * Runs the installed handler, then flushes the open output streams and exits; a handler that
 * throws leaves before both.
 */
#include "platform/Exit.h"

#include <cstdio>
#include <cstdlib>

namespace ostrel::platform {
namespace {
// Built at first use, so a handler can be installed even during static initialization.
std::function<void(int)>& Handler()
{
    static std::function<void(int)> handler;
    return handler;
}
} // namespace

void ExitProcess(int code)
{
    if (Handler())
        Handler()(code);
    std::fflush(nullptr);
    std::exit(code);
}

void SetExitHandler(std::function<void(int)> handler)
{
    Handler() = std::move(handler);
}

} // namespace ostrel::platform
