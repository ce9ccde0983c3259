/*
 * Checks that ExitProcess passes its code to the installed handler, which may leave by throwing,
 * and otherwise ends the process with that code.
 */
#include <gtest/gtest.h>

#include "platform/Exit.h"

namespace pf = ostrel::platform;

namespace {
struct Exited {
    int code;
};
} // namespace

TEST(Exit, HandlerSeesTheCodeAndCanReturnToTheTest)
{
    pf::SetExitHandler([](int code) { throw Exited{code}; });
    try {
        pf::ExitProcess(1);
        ADD_FAILURE() << "ExitProcess returned";
    } catch (const Exited& e) {
        EXPECT_EQ(e.code, 1);
    }
    // The handler outlives this test unless removed, and the next test needs none.
    pf::SetExitHandler(nullptr);
}

TEST(Exit, WithoutHandlerTheProcessEndsWithTheCode)
{
    EXPECT_EXIT(pf::ExitProcess(1), ::testing::ExitedWithCode(1), "");
}

TEST(Exit, HandlerThatReturnsStillEndsTheProcess)
{
    // The statement runs in a child process, so its handler never reaches this one.
    EXPECT_EXIT(
        {
            pf::SetExitHandler([](int) { std::fputs("handler ran", stderr); });
            pf::ExitProcess(3);
        },
        ::testing::ExitedWithCode(3), "handler ran");
}
