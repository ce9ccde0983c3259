// The main() of every test program.
#include <gtest/gtest.h>

#include <string>

#include "platform/Locale.h"
#include "platform/Registry.h"
#include "platform/testing/TestEnvironment.h"

int main(int argc, char** argv)
{
    ostrel::testing::InitTestEnvironment(argc, argv);
    // After the window system, which picks up the desktop's locale.
    ostrel::platform::UseClassicLocale();
    // Tests run as root on CI: the machine-wide settings must not go to /etc.
    ostrel::platform::SetMachineRegistryFile(std::string(ostrel::testing::PrivateFolder()) + "machine/Quenor/Gelvor.conf");
    ::testing::InitGoogleTest(&argc, argv);
    // A death test's child starts the program anew instead of a fork of this
    // process: the window system's threads do not survive a fork, and what
    // they hold would be reported as leaked when the child ends.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
