#include "platform/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Encoding.h"

namespace ostrel::platform {
namespace {

bool Fail(int code, const std::string& text, int* error_code, std::string* error_text)
{
    if (error_code)
        *error_code = code;
    if (error_text)
        *error_text = text;
    return false;
}

// In the started program's process, between fork and exec: only calls that
// are safe there. The error of a failed exec goes back through `report`.
[[noreturn]] void ExecChild(char* const* argv, int report)
{
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    if (report != 3) {
        ::dup2(report, 3);
        report = 3;
    }
    ::fcntl(report, F_SETFD, FD_CLOEXEC);
    ::close_range(4, ~0U, 0);
    ::execvp(argv[0], argv);
    int e = errno;
    ssize_t ignored = ::write(report, &e, sizeof e);
    (void)ignored;
    ::_exit(127);
}

} // namespace

bool StartProcess(const std::vector<std::string>& arguments, int* error_code, std::string* error_text)
{
    if (arguments.empty() || arguments[0].empty())
        return Fail(EINVAL, "no program to start", error_code, error_text);
    // Everything the child needs is built before fork.
    std::vector<std::string> utf8;
    for (const std::string& a : arguments)
        utf8.push_back(Cp1252ToUtf8(a));
    std::vector<char*> argv;
    for (std::string& a : utf8)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0)
        return Fail(errno, std::string("cannot start ") + utf8[0] + ": " + std::strerror(errno), error_code, error_text);
    // Started through an intermediate process that ends at once, so the
    // program is not our child and leaves no zombie when it ends.
    pid_t middle = ::fork();
    if (middle < 0) {
        int e = errno;
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        return Fail(e, std::string("cannot start ") + utf8[0] + ": " + std::strerror(e), error_code, error_text);
    }
    if (middle == 0) {
        ::close(pipe_fds[0]);
        pid_t program = ::fork();
        if (program == 0)
            ExecChild(argv.data(), pipe_fds[1]);
        if (program < 0) {
            int e = errno;
            ssize_t ignored = ::write(pipe_fds[1], &e, sizeof e);
            (void)ignored;
        }
        ::_exit(0);
    }
    ::close(pipe_fds[1]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int child_error = 0;
    ssize_t n;
    while ((n = ::read(pipe_fds[0], &child_error, sizeof child_error)) < 0 && errno == EINTR) {
    }
    ::close(pipe_fds[0]);
    if (n == static_cast<ssize_t>(sizeof child_error))
        return Fail(child_error, "cannot start " + utf8[0] + ": " + std::strerror(child_error), error_code,
                    error_text);
    if (error_code)
        *error_code = 0;
    return true;
}

} // namespace ostrel::platform
