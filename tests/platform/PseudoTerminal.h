#pragma once
// The far end of a serial line for tests: a pseudo-terminal whose device side
// the port under test opens, and whose controlling side the test (or a thread
// of it) reads and writes as the instrument would.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace ostrel::testing {

class PseudoTerminal {
public:
    PseudoTerminal()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0)
            device_ = ::ptsname(master_);
        // Opened before the port under test holds the device for itself.
        if (!device_.empty())
            watch_ = ::open(device_.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    }
    ~PseudoTerminal()
    {
        HangUp();
        if (watch_ >= 0)
            ::close(watch_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // The device the port opens ("/dev/pts/N"); empty when none could be made.
    const std::string& Device() const { return device_; }

    bool Send(const std::string& bytes)
    {
        return master_ >= 0 && ::write(master_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

    // Reads until `terminator` has come or `timeout_ms` have passed.
    std::string ReceiveUntil(char terminator, int timeout_ms = 2000)
    {
        std::string got;
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (master_ >= 0 && std::chrono::steady_clock::now() < end) {
            pollfd p {master_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN))
                continue;
            char c;
            if (::read(master_, &c, 1) != 1)
                break;
            got += c;
            if (c == terminator)
                break;
        }
        return got;
    }

    // Waits until `count` bytes sent are in the device's input, unread: the
    // kernel hands them over on a thread of its own, later on a busy machine.
    // The bound only keeps a broken build from hanging.
    bool WaitDelivered(int count, int timeout_ms = 30000)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        int waiting = 0;
        while (watch_ >= 0 && ::ioctl(watch_, FIONREAD, &waiting) == 0 && waiting < count
               && std::chrono::steady_clock::now() < end)
            ::poll(nullptr, 0, 1);
        return waiting >= count;
    }

    // The instrument is switched off or the link drops.
    void HangUp()
    {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    int watch_ = -1;  // the device's side, only to see what waits there
    std::string device_;
};

} // namespace ostrel::testing
