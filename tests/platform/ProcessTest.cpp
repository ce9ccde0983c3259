/*
 * Starts real programs through pf::StartProcess and judges the result by what they leave behind. A
 * true result says only that the program began, so the tests poll a private folder for the files
 * that touch or /bin/sh create there. Failed starts are judged by the false result together with
 * the error number and text handed back through the pointers.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/testing/TestEnvironment.h"

namespace pf = ostrel::platform;

namespace {
// The look after the loop catches a file that appears during the last sleep. Only sleeping time is
// counted, so 5000 means 250 looks, 20 ms apart, plus that last one.
bool AppearsWithin(const std::string& path, int ms)
{
    for (int waited = 0; waited < ms; waited += 20) {
        if (pf::FileExists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return pf::FileExists(path);
}
} // namespace

// Text a shell would act on reaches the program as one plain argument.
TEST(Process, ArgumentsReachTheProgramUnread)
{
    std::string folder = ostrel::testing::PrivateFolder();
    // The last literal is split after \xF1 because a hex escape swallows every hex digit that
    // follows, and the "a" of "al.txt" is one.
    const char* names[] = {
        "macro con espacios.mcr",
        "x; touch inyectado",
        "$(touch inyectado)",
        "'comillas' \"dobles\" `tilde` *",
        ("se\xF1" "al.txt"),  // Windows-1252 in, UTF-8 on disk
    };
    for (const char* name : names) {
        // Starts at -1 so that the 0 expected below proves the call stored a result.
        int error = -1;
        std::string text;
        ASSERT_TRUE(pf::StartProcess({"touch", folder + name}, &error, &text)) << text;
        EXPECT_EQ(error, 0);
        EXPECT_TRUE(AppearsWithin(folder + name, 5000)) << name;
    }
    EXPECT_FALSE(pf::FileExists(folder + "inyectado"));
    // A shell run on these names would create the file in the working directory, not in the
    // private folder, so both places are looked at.
    EXPECT_FALSE(pf::FileExists("inyectado"));
}

// The program started runs until the test lets it end, so a start that
// waited for it would still be waiting (or find it ended, after its minute).
TEST(Process, StartDoesNotWaitAndLeavesNoChild)
{
    const std::string folder = ostrel::testing::PrivateFolder();
    const std::string go = folder + "seguir", ended = folder + "terminado";
    // sh takes the argument after the script as $0, so "espera" fills that place, go becomes $1
    // and ended becomes $2. The loop gives up after 600 sleeps of 0.1 s, about a minute.
    ASSERT_TRUE(pf::StartProcess({"/bin/sh", "-c",
                                  "i=0; while [ ! -e \"$1\" ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done; "
                                  "touch \"$2\"",
                                  "espera", go, ended}));
    EXPECT_FALSE(pf::FileExists(ended)) << "the start waited for the program to end";
    // An empty file is enough, as the script tests only that it exists.
    ASSERT_TRUE(pf::ReplaceFileContents(go, ""));
    EXPECT_TRUE(AppearsWithin(ended, 60000));
    errno = 0;
    // With WNOHANG a child still running would give 0 and one that ended but was not collected
    // would give its pid. Only a process with no children gets -1 with ECHILD.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "the program was left as our child";
    EXPECT_EQ(errno, ECHILD);
}

TEST(Process, ProgramsThatCannotStartGiveTheSystemError)
{
    std::string folder = ostrel::testing::PrivateFolder();
    // This case relies on the file being created with no execute bit, which execution requires
    // even for root.
    ASSERT_TRUE(pf::ReplaceFileContents(folder + "no_ejecutable", "#!/bin/sh\n"));
    struct Case {
        const char* label;
        std::vector<std::string> arguments;
        int error;
    } cases[] = {
        {"missing program", {"/LumvexPro/bin/lumvexpro.exe", "-m", "/macro.mcr"}, ENOENT},
        {"missing from PATH", {"lumvexpro-no-existe"}, ENOENT},
        {"file without execute right", {folder + "no_ejecutable"}, EACCES},
        {"nothing to start", {}, EINVAL},
    };
    for (const auto& c : cases) {
        // 0 differs from every expected code, so an error left unset fails the comparison.
        int error = 0;
        std::string text;
        EXPECT_FALSE(pf::StartProcess(c.arguments, &error, &text)) << c.label;
        EXPECT_EQ(error, c.error) << c.label << ": " << text;
        EXPECT_FALSE(text.empty()) << c.label;
    }
}
