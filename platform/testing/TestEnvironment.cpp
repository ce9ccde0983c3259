/*
 * Gives a test run its own folder under /tmp and points the runtime and configuration variables
 * into it before starting the window system. Tests get numbered subfolders of the same root. The
 * root is deleted at exit if the run passed and kept if it failed.
 */
#include "platform/testing/TestEnvironment.h"

#include "platform/App.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/qt/Internal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrel::testing {
namespace {
std::string private_root;

std::string MakeTempFolder(const char* prefix)
{
    std::string templ = std::string("/tmp/") + prefix + "-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
    if (!::mkdtemp(templ.data()))
        std::abort();
    return templ;
}

// A run whose every test passed leaves nothing behind; a failed one keeps
// its files to be looked at.
void RemovePrivateRootIfPassed()
{
    if (private_root.empty() || !::testing::UnitTest::GetInstance()->Passed())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(private_root, ignored);
}
} // namespace

void InitTestEnvironment(int& argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    private_root = MakeTempFolder("ostrel-test");
    std::atexit(RemovePrivateRootIfPassed);
    std::string runtime = private_root + "/runtime";
    std::string config = private_root + "/config";
    ::mkdir(runtime.c_str(), 0700);
    ::mkdir(config.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    std::setlocale(LC_ALL, "C");
    // Qt reads QT_QPA_PLATFORM as its application object starts, so the variables have to be set
    // before this call.
    ostrel::platform::StartWindowSystem(argc, argv);
#ifdef OSTREL_BIN_DIR
    ostrel::platform::SetBitmapFolder(std::string(OSTREL_BIN_DIR) + "/bitmaps/");
#endif
    InstallUnscriptedDialogGuard();
}

void UseBitmapFolder(const char* folder) { ostrel::platform::SetBitmapFolder(folder); }

const char* PrivateFolder()
{
    static std::atomic<int> counter{0};
    // One buffer per thread: a returned pointer holds only until the same thread calls again, so a
    // test using two folders must copy the first path.
    static thread_local std::string folder;
    if (private_root.empty())
        private_root = MakeTempFolder("ostrel-test");
    folder = private_root + "/t" + std::to_string(++counter);
    ::mkdir(folder.c_str(), 0700);
    folder += '/';
    return folder.c_str();
}

} // namespace ostrel::testing
