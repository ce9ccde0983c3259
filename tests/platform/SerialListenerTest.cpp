// The serial port with a listener thread: characters reach the callback on
// the listener, a callback that declines them gets them again later, and
// after Close no callback runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PseudoTerminal.h"
#include "platform/SerialListener.h"

namespace {

using ostrel::testing::PseudoTerminal;

// Looks until `done`; the bound only keeps a broken build from hanging.
bool WaitFor(const std::function<bool()>& done, int ms = 30000)
{
    // The steady clock is not moved by changes to the system time. The look after the loop catches
    // a condition met during the last sleep.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// OnEvent runs on the listener's thread while the test looks on from its own. The texts and events
// are therefore handed out as copies taken under the mutex, and the two flags are atomic.
class Listener : public CSerialEx {
public:
    // Closing cannot be left to the base destructor: by then the mutex and the strings are gone,
    // and a callback still running on the listener would use them.
    ~Listener() override { Close(); }

    std::string Received()
    {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::vector<std::pair<DWORD, EError>> Events()
    {
        std::lock_guard lock(mutex_);
        return events_;
    }

    std::atomic<bool> decline {false};
    std::atomic<int> calls {0};

protected:
    void OnEvent(DWORD event, EError error) override
    {
        // Counted before anything else, so declined events count too.
        ++calls;
        {
            std::lock_guard lock(mutex_);
            events_.emplace_back(event, error);
        }
        // Returning without a Read leaves the characters in the port, which is what declining
        // means here.
        if (!(event & EEventRecv) || decline)
            return;
        char chunk[16];
        DWORD n = 0;
        // Reads until the port is empty. 100 waiting characters take six full chunks of 16 and one
        // of 4, and then a read that gives 0 ends the loop.
        while (Read(chunk, sizeof chunk, &n) == ERROR_SUCCESS && n > 0) {
            // Held only while appending, not during Read, so a test calling Received does not wait
            // for the port.
            std::lock_guard lock(mutex_);
            received_.append(chunk, n);
        }
    }

private:
    std::mutex mutex_;
    std::string received_;
    std::vector<std::pair<DWORD, EError>> events_;
};

class SerialListenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An empty name means no pseudo-terminal could be made, and the steps below would fail for
        // that reason alone.
        ASSERT_FALSE(far.Device().empty());
        ASSERT_EQ(port.Open(far.Device().c_str()), ERROR_SUCCESS);
        ASSERT_EQ(port.Setup(9600, 8, 0, 0), ERROR_SUCCESS);
        ASSERT_EQ(port.StartListener(), ERROR_SUCCESS);
    }

    // Declared before port and so destroyed after it: the port closes while its far end still
    // exists, and no hang-up event comes during the cleanup.
    PseudoTerminal far;
    Listener port;
};

TEST_F(SerialListenerTest, CharactersReachTheCallbackAndTextsReachTheFarEnd)
{
    // The lines add up to 1290 bytes, far more than one 16-byte chunk, so the comparison also
    // proves that many reads join in order with nothing lost.
    std::string sent;
    for (int i = 0; i < 100; ++i)
        sent += "registro " + std::to_string(i) + "\r\n";
    ASSERT_TRUE(far.Send(sent));
    EXPECT_TRUE(WaitFor([&] { return port.Received() == sent; })) << port.Received().size();
    for (const auto& [event, error] : port.Events()) {
        EXPECT_EQ(event, static_cast<DWORD>(CSerial::EEventRecv));
        EXPECT_EQ(error, CSerial::EErrorNone);
    }
    EXPECT_EQ(port.Write("N078\x03"), ERROR_SUCCESS);
    // The terminator is part of what ReceiveUntil returns.
    EXPECT_EQ(far.ReceiveUntil('\x03'), "N078\x03");
}

TEST_F(SerialListenerTest, CharactersADecliningCallbackLeftComeWithALaterEvent)
{
    port.decline = true;
    ASSERT_TRUE(far.Send("xyz"));
    // One send and at least three calls: characters left unread raise the event again without
    // anything new arriving.
    ASSERT_TRUE(WaitFor([&] { return port.calls >= 3; }));
    EXPECT_EQ(port.Received(), "");
    port.decline = false;
    EXPECT_TRUE(WaitFor([&] { return port.Received() == "xyz"; }));
}

TEST_F(SerialListenerTest, AfterCloseNoCallbackRunsAndThePortIsGone)
{
    EXPECT_TRUE(port.IsListening());
    EXPECT_EQ(port.Close(), ERROR_SUCCESS);
    EXPECT_FALSE(port.IsListening());
    EXPECT_FALSE(port.IsOpen());
    // Taken after Close has returned, so any later increase would be a callback that came too
    // late. The 30 ms below give one time to show.
    const int calls = port.calls;
    far.Send("tarde");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(port.calls, calls);
    char buffer[8];
    // Starts at 99 so that the 0 expected below proves Read sets the count even when it fails.
    DWORD n = 99;
    EXPECT_EQ(port.Read(buffer, sizeof buffer, &n), ERROR_INVALID_HANDLE);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(port.Write("x"), ERROR_INVALID_HANDLE);
    EXPECT_EQ(port.StartListener(), ERROR_INVALID_HANDLE);
}

TEST_F(SerialListenerTest, AFarEndThatHangsUpIsOneErrorEvent)
{
    far.HangUp();
    ASSERT_TRUE(WaitFor([&] { return !port.Events().empty(); }));
    // Leaves time for a repeated error event to show up, since the point is that there is only
    // one.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    const auto events = port.Events();
    // Asserted, because the lines below index the first element.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].first & CSerial::EEventError);
    EXPECT_EQ(events[0].second, CSerial::EErrorClosed);
}

TEST_F(SerialListenerTest, OpeningAndSetupFailuresAnswerTheirCodes)
{
    Listener other;
    // The fixture's port already holds this device, so a second opening is refused.
    EXPECT_EQ(other.Open(far.Device().c_str()), ERROR_ACCESS_DENIED);
    EXPECT_EQ(other.Open("/dev/pts/no-such-terminal"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(other.Open("COMX:"), ERROR_FILE_NOT_FOUND);
    // other never opened, so the refusal is about the missing handle and not about the values,
    // which are the ones SetUp uses.
    EXPECT_EQ(other.Setup(9600, 8, 0, 0), ERROR_INVALID_HANDLE);
    // The last three calls go to the open port and each spoils a single argument of the setup that
    // works: the third, the fourth and the speed.
    EXPECT_EQ(port.Setup(9600, 8, 5, 0), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(port.Setup(9600, 8, 0, 3), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(port.Setup(12345, 8, 0, 0), ERROR_INVALID_PARAMETER);
}

} // namespace
