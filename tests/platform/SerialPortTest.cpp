/*
 * Exercises the serial port layer through a pseudo-terminal that stands in for the line, and
 * checks name mapping and line settings as plain function calls. The fixture writes a map file
 * pointing COM7 at the pseudo-terminal, so a test goes from port name to map to device, then puts
 * settings and time-outs on the open port. The test plays the instrument from its own thread, or
 * from a second one where the far end must act while a read or polling loop is running. The port
 * map and the platform clock are state of the whole process, so tests that change them put them
 * back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "PseudoTerminal.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/SerialPort.h"
#include "platform/posix/SerialTermios.h"
#include "platform/testing/TestEnvironment.h"

namespace pf = ostrel::platform;
using pf::SerialError;
using pf::SerialHandshake;
using pf::SerialParity;
using pf::SerialPort;
using pf::SerialSettings;
using pf::SerialStopBits;
using pf::SerialTimeouts;

namespace {

using WallClock = std::chrono::steady_clock;

// Reads the standard steady clock, which a clock installed with InstallClock does not replace, so
// it measures real time. The cast drops fractions: 299.9 ms counts as 299.
long MsSince(WallClock::time_point start)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(WallClock::now() - start).count());
}

// The read time-outs the drivers use.
constexpr SerialTimeouts kAtOnce{MAXDWORD, 0, 0, 0, 0};
// MAXDWORD in both the interval and the multiplier is the Win32 form for "answer as soon as
// anything is there, else wait up to the constant for a first byte". It does not wait for the
// buffer to fill.
SerialTimeouts FirstByteWithin(DWORD ms) { return {MAXDWORD, MAXDWORD, ms, 0, 0}; }

// COM7 is a pseudo-terminal through the port map; the test plays the instrument.
class SerialPortTest : public ::testing::Test {
protected:
    // The map must be in place before a test opens COM7. A failed assertion here makes gtest skip
    // the test body, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_FALSE(far.Device().empty()) << "no pseudo-terminal";
        folder = ostrel::testing::PrivateFolder();
        // The comment line, the section header and the CRLF ends are deliberate input: a test that
        // opens COM7 also depends on the map reader getting past them.
        ASSERT_TRUE(pf::ReplaceFileContents(folder + "ports.ini", "; puertos\r\n[ports]\r\nCOM7=" + far.Device() + "\r\n"));
        pf::SetSerialPortMapFile(folder + "ports.ini");
    }
    // Also runs after a failed test, so neither the map nor a manual clock leaks into the tests
    // that follow.
    void TearDown() override
    {
        pf::SetSerialPortMapFile("");
        pf::InstallClock(nullptr);
    }

    // Settings and time-outs need an open port, hence the order. The function returns void because
    // gtest's ASSERT macros require it.
    void OpenPort(const SerialTimeouts& timeouts)
    {
        ASSERT_TRUE(port.Open("COM7:")) << port.ErrorText();
        SerialSettings settings;
        settings.baud = 9600;
        ASSERT_TRUE(port.SetSettings(settings)) << port.ErrorText();
        ASSERT_TRUE(port.SetTimeouts(timeouts));
    }

    // Reads one reply ending in `terminator` as the drivers do: poll without
    // waiting, sleep 100 ms through the clock, give up after `timeout_ms`.
    std::string ReadReply(char terminator, DWORD timeout_ms)
    {
        std::string reply;
        DWORD start = GetTickCount();
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 32 ms.
        while (GetTickCount() - start < timeout_ms) {
            char c;
            std::size_t n = 0;
            // A failed read ends the loop, and the caller gets whatever had arrived until then. A
            // successful read of zero bytes is mere silence and goes on polling.
            if (!port.Read(&c, 1, &n))
                break;
            if (n == 0) {
                Sleep(100);
                continue;
            }
            reply += c;
            // The terminator is already in the reply, so callers compare against text that
            // includes it.
            if (c == terminator)
                break;
        }
        return reply;
    }

    // Declared before the port on purpose: members are destroyed in reverse order, so the port
    // goes first while the pseudo-terminal still exists.
    ostrel::testing::PseudoTerminal far;
    SerialPort port;
    std::string folder;
};

} // namespace

TEST_F(SerialPortTest, RoundTripWithTheFarEndOnAThread)
{
    OpenPort(kAtOnce);
    std::thread instrument([this] {
        std::string command = far.ReceiveUntil('\n');
        // A damaged command gets a different answer rather than none, so the comparison fails at
        // once instead of after the full 3 s.
        if (command == "GET/M/WI11\r\n")
            far.Send("11..00+0012345\r\n");
        else
            far.Send("?\r\n");
    });
    const std::string command = "GET/M/WI11\r\n";
    std::size_t written = 0;
    ASSERT_TRUE(port.Write(command.data(), command.size(), &written)) << port.ErrorText();
    EXPECT_EQ(written, command.size());
    EXPECT_EQ(ReadReply('\n', 3000), "11..00+0012345\r\n");
    instrument.join();
}

TEST_F(SerialPortTest, BytesPassUnchanged)
{
    OpenPort(FirstByteWithin(2000));
    std::string all;
    // An int counter is needed: an 8-bit one would wrap from 255 to 0 and the loop would not end.
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    ASSERT_TRUE(far.Send(all));
    std::string got;
    char buffer[300];
    std::size_t n = 0;
    // The 256 bytes may arrive in several pieces. If some are lost, a read comes back with n at 0
    // after 2 s and the comparison fails, rather than the test hanging.
    while (got.size() < all.size() && port.Read(buffer, sizeof buffer, &n) && n > 0)
        got.append(buffer, n);
    EXPECT_EQ(got, all) << "the line is not raw (CR, LF, XON or ^C changed)";
}

// The three ways a read may wait, with a silent far end and with one that answers.
TEST_F(SerialPortTest, ReadTimeOuts)
{
    OpenPort(kAtOnce);
    char buffer[16];
    // Starts at 99 so that the zero expected below must have been written by the read itself.
    std::size_t n = 99;
    auto start = WallClock::now();
    EXPECT_TRUE(port.Read(buffer, sizeof buffer, &n));
    EXPECT_EQ(n, 0u);
    EXPECT_LT(MsSince(start), 1000) << "read with nothing there did not return at once";

    ASSERT_TRUE(port.SetTimeouts(FirstByteWithin(300)));
    start = WallClock::now();
    EXPECT_TRUE(port.Read(buffer, sizeof buffer, &n));
    EXPECT_EQ(n, 0u);
    // The wait is 300 ms; the 10 ms of slack allow for timer rounding.
    EXPECT_GE(MsSince(start), 290);
    EXPECT_LT(MsSince(start), 2000);

    // The answer comes after about 100 ms, far below the 5000 allowed, so a read that sat out its
    // whole time-out would break the 4000 ms bound.
    ASSERT_TRUE(port.SetTimeouts(FirstByteWithin(5000)));
    std::thread late([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        far.Send("AB");
    });
    start = WallClock::now();
    EXPECT_TRUE(port.Read(buffer, sizeof buffer, &n));
    late.join();
    // The two bytes may arrive apart, so one is enough here. The purge below clears a B left
    // behind, which would otherwise lead the next reply.
    EXPECT_GE(n, 1u) << "the first byte within the time-out was not answered";
    EXPECT_LT(MsSince(start), 4000) << "the read waited on after the first byte";

    // Total time-out: 3 of 10 bytes come, the read answers them when it ends.
    port.Purge();
    // The total is multiplier times bytes asked for plus the constant: 10 * 10 + 200 = 300 ms,
    // hence the lower bound of 290. Asking for a different count would change the wait.
    ASSERT_TRUE(port.SetTimeouts({0, 10, 200, 0, 0}));
    ASSERT_TRUE(far.Send("123"));
    start = WallClock::now();
    EXPECT_TRUE(port.Read(buffer, 10, &n));
    EXPECT_EQ(std::string(buffer, n), "123");
    EXPECT_GE(MsSince(start), 290);
    EXPECT_LT(MsSince(start), 3000);

    // Interval time-out: a pause of 50 ms between bytes ends the read.
    ASSERT_TRUE(port.SetTimeouts({50, 0, 0, 0, 0}));
    // A zero multiplier and constant mean no total time-out, so the bytes are sent before the read
    // starts. The 50 ms gap after the last one is what ends it, with 2 of the 10 bytes asked for.
    ASSERT_TRUE(far.Send("xy"));
    start = WallClock::now();
    EXPECT_TRUE(port.Read(buffer, 10, &n));
    EXPECT_EQ(std::string(buffer, n), "xy");
    EXPECT_LT(MsSince(start), 1000);
}

TEST_F(SerialPortTest, WriteTimeOutWhenTheFarEndTakesNothing)
{
    // The last value is the write constant. With a zero write multiplier the limit is a flat 200
    // ms, whatever the size of the block.
    OpenPort({0, 0, 0, 0, 200});
    // One MiB is far more than a pseudo-terminal buffers, and nobody reads the far end, so the
    // write must stall part of the way through.
    std::string block(1 << 20, 'x');
    std::size_t written = 0;
    auto start = WallClock::now();
    EXPECT_FALSE(port.Write(block.data(), block.size(), &written));
    EXPECT_EQ(port.LastError(), SerialError::TimedOut) << port.ErrorText();
    // A write that times out still reports how much it handed over, so a caller can tell a partial
    // write from one that did nothing.
    EXPECT_GT(written, 0u) << "nothing went into the line's buffer";
    EXPECT_LT(written, block.size());
    EXPECT_GE(MsSince(start), 190);
    EXPECT_LT(MsSince(start), 3000);
}

TEST_F(SerialPortTest, LongTimeOutsRunOnTheTestClockWithoutWaiting)
{
    // Installed before the port is used, so that the waits below advance this clock instead of
    // taking 20 s of real time.
    auto clock = std::make_shared<pf::ManualClock>();
    pf::InstallClock(clock);
    OpenPort(FirstByteWithin(20000));
    char buffer[4];
    std::size_t n = 99;
    EXPECT_TRUE(port.Read(buffer, sizeof buffer, &n));
    EXPECT_EQ(n, 0u);
    EXPECT_GE(clock->TickCount(), 20000u);
    // The drivers' own loop: 20 s without a reply.
    port.SetTimeouts(kAtOnce);
    EXPECT_EQ(ReadReply('\n', 20000), "");
    // The bound is cumulative: 20000 ms from the single read plus 20000 ms from the polling loop.
    EXPECT_GE(clock->TickCount(), 40000u);
    // The time-outs ran on the test clock; what they take in real time is
    // no functional property (a busy machine stretches every step).
}

// A far end that hangs up is reported as closed, never as a quiet time-out.
TEST_F(SerialPortTest, PeerHangUpIsReportedAsClosed)
{
    // One entry for each way a read may wait, since a hang-up could be mistaken for silence in any
    // of them.
    struct Case {
        const char* label;
        SerialTimeouts timeouts;
    } cases[] = {
        {"read at once", kAtOnce},
        {"first byte within 5 s", FirstByteWithin(5000)},
        {"total time-out 5 s", {0, 0, 5000, 0, 0}},
    };
    for (const auto& c : cases) {
        // A case ends with its far end hung up, so the next one needs a new pseudo-terminal and a
        // new port.
        ostrel::testing::PseudoTerminal instrument;
        // The file is rewritten without another SetSerialPortMapFile call, so the test relies on
        // Open seeing the new contents.
        ASSERT_TRUE(pf::ReplaceFileContents(folder + "ports.ini", "COM2=" + instrument.Device() + "\n"));
        SerialPort link;
        ASSERT_TRUE(link.Open("COM2:")) << link.ErrorText();
        ASSERT_TRUE(link.SetSettings(SerialSettings{}));
        ASSERT_TRUE(link.SetTimeouts(c.timeouts));
        ASSERT_TRUE(instrument.Send("OK\r\n"));
        // The far end hangs up once the reply is read, while the reads go on.
        std::atomic<bool> replyRead{false};
        std::thread off([&instrument, &replyRead] {
            // The bound is at least 30 s (30000 sleeps of 1 ms), so the thread ends even if the
            // reply is not seen. The total time-out case needs some of that: its first read asks
            // for 16 bytes and hands over the 4 that came when its 5 s run out.
            for (int i = 0; i < 30000 && !replyRead; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            instrument.HangUp();
        });
        char buffer[16];
        std::size_t n = 0;
        std::string got;
        auto start = WallClock::now();
        bool ok = true;
        // Reads taken for silence would go on to the bound and leave `ok` set.
        while ((ok = link.Read(buffer, sizeof buffer, &n)) && MsSince(start) < 30000) {
            got.append(buffer, n);
            // "OK\r\n" is 4 bytes. Hanging up sooner could discard bytes still in the line and
            // blur what is being tested.
            replyRead = got.size() >= 4;
        }
        // Releases the thread when the loop ended before the whole reply came; otherwise the join
        // would wait out the bound.
        replyRead = true;
        // The thread holds references to the pseudo-terminal and the flag, so it must end before
        // they go out of scope.
        off.join();
        EXPECT_FALSE(ok) << c.label << ": the hang-up was taken for silence";
        EXPECT_EQ(link.LastError(), SerialError::Closed) << c.label << ": " << link.ErrorText();
        EXPECT_EQ(got, "OK\r\n") << c.label << ": bytes before the hang-up were lost";
        EXPECT_FALSE(link.Write("x", 1)) << c.label;
        EXPECT_EQ(link.LastError(), SerialError::Closed) << c.label;
    }
}

TEST_F(SerialPortTest, PurgeDropsWhatWasNotRead)
{
    OpenPort(kAtOnce);
    ASSERT_TRUE(far.Send("basura vieja"));
    // The old text is 12 bytes long. Purging before they have reached the port's side would miss
    // them, and they would then turn up in front of the N.
    ASSERT_TRUE(far.WaitDelivered(12));
    EXPECT_TRUE(port.Purge());
    ASSERT_TRUE(far.Send("N"));
    ASSERT_TRUE(port.SetTimeouts(FirstByteWithin(1000)));
    char buffer[32];
    std::size_t n = 0;
    EXPECT_TRUE(port.Read(buffer, sizeof buffer, &n));
    EXPECT_EQ(std::string(buffer, n), "N");
}

TEST_F(SerialPortTest, OpenFailuresSayWhy)
{
    ASSERT_TRUE(pf::ReplaceFileContents(folder + "texto", "x"));
    // Replaces the fixture's map, so COM7 is listed again for the second half of the test.
    ASSERT_TRUE(pf::ReplaceFileContents(folder + "ports.ini",
                                        "COM7=" + far.Device() + "\nCOM3=/dev/ttyUSB_no_existe\nCOM4=" + folder + "texto\n"));
    // An unmapped COMn falls back to /dev/ttyS(n-1): COM99 becomes /dev/ttyS98, while COM0 would
    // need -1 and has no device. COM4 leads to a file that exists but is not a terminal, hence
    // Failed rather than NotFound.
    struct Case {
        const char* label;
        const char* name;
        SerialError error;
    } cases[] = {
        {"mapped device missing", "COM3:", SerialError::NotFound},
        {"default device missing", "COM99:", SerialError::NotFound},
        {"COM0 has no default device", "COM0:", SerialError::NotFound},
        {"not a port name", "LPT1:", SerialError::NotFound},
        {"a file that is no port", "COM4:", SerialError::Failed},
    };
    for (const auto& c : cases) {
        SerialPort p;
        EXPECT_FALSE(p.Open(c.name)) << c.label;
        EXPECT_EQ(p.LastError(), c.error) << c.label << ": " << p.ErrorText();
        EXPECT_FALSE(p.ErrorText().empty()) << c.label;
        EXPECT_FALSE(p.IsOpen()) << c.label;
    }

    ASSERT_TRUE(port.Open("COM7:")) << port.ErrorText();
    SerialPort second;
    EXPECT_FALSE(second.Open("COM7:"));
    // Both objects live in one process, so the hold on a device must also keep out a second
    // SerialPort here, not just other programs.
    EXPECT_EQ(second.LastError(), SerialError::InUse) << second.ErrorText();
    EXPECT_TRUE(port.Close());
    EXPECT_TRUE(second.Open("COM7:")) << "a closed port stayed held: " << second.ErrorText();
}

TEST_F(SerialPortTest, BadSettingsAreRefusedAndLeaveThePortAsItWas)
{
    OpenPort(kAtOnce);
    SerialSettings before;
    ASSERT_TRUE(port.GetSettings(before));
    SerialSettings bad;
    // The port is at 9600. The refused calls ask for other values, 12345 here and 4800 further
    // down, so a half-applied setting would show when the speed is read back.
    bad.baud = 12345;
    EXPECT_FALSE(port.SetSettings(bad));
    EXPECT_EQ(port.LastError(), SerialError::BadSetting);
    // A valid speed again, so that the data bits are the one reason left for a refusal.
    bad.baud = 9600;
    bad.data_bits = 9;
    EXPECT_FALSE(port.SetSettings(bad));
    EXPECT_FALSE(port.SetSettingsFromCodes(4800, 8, 3, 0, 0)) << "stop bits code 3";
    EXPECT_EQ(port.LastError(), SerialError::BadSetting);
    EXPECT_FALSE(port.SetSettingsFromCodes(4800, 8, 0, 5, 0)) << "parity code 5";
    SerialSettings after;
    ASSERT_TRUE(port.GetSettings(after));
    EXPECT_EQ(after.baud, before.baud);

    // The counterpart to the refusals: the same speed with valid codes is taken, so it was the
    // stop bits and parity codes that were turned down.
    ASSERT_TRUE(port.SetSettingsFromCodes(4800, 8, 0, 0, 0)) << port.ErrorText();
    ASSERT_TRUE(port.GetSettings(after));
    EXPECT_EQ(after.baud, 4800u);
}

TEST(SerialPortMap, NamesToDevices)
{
    std::string folder = ostrel::testing::PrivateFolder();
    ASSERT_TRUE(pf::ReplaceFileContents(folder + "ports.ini",
                                        "# Bluetooth\nCOM5 = /dev/rfcomm0\ncom1=/dev/ttyUSB0\nCOMx=/dev/null\n"));
    pf::SetSerialPortMapFile(folder + "ports.ini");
    // The map wins over the default, as COM1 shows; unlisted ports count from zero, so COM2 is
    // ttyS1 and COM10 is ttyS9. Letter case and the final colon do not matter, a device path
    // passes through unchanged, and a name that is no port gives an empty string.
    struct Case {
        const char* name;
        const char* device;
    } cases[] = {
        {"COM1:", "/dev/ttyUSB0"},  {"COM5:", "/dev/rfcomm0"},     {"com5", "/dev/rfcomm0"},
        {"COM2:", "/dev/ttyS1"},    {"\\\\.\\COM10", "/dev/ttyS9"}, {"COM0:", ""},
        {"LPT1:", ""},              {"COM:", ""},                  {"/dev/pts/3", "/dev/pts/3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pf::SerialDeviceForPort(c.name), c.device) << c.name;
    // A map file that does not exist is no error: COM1 drops back from its mapped /dev/ttyUSB0 to
    // the default.
    pf::SetSerialPortMapFile(folder + "no_existe.ini");
    EXPECT_EQ(pf::SerialDeviceForPort("COM1:"), "/dev/ttyS0");
    // This test has no fixture to restore the map, so it does so itself.
    pf::SetSerialPortMapFile("");
}

TEST(SerialPortMap, ListedPortsArePresentDevices)
{
    ostrel::testing::PseudoTerminal far;
    std::string folder = ostrel::testing::PrivateFolder();
    ASSERT_TRUE(pf::ReplaceFileContents(folder + "ports.ini",
                                        "COM6=" + far.Device() + "\nCOM8=/dev/ttyUSB_no_existe\n"));
    pf::SetSerialPortMapFile(folder + "ports.ini");
    bool mapped_listed = false;
    for (const auto& port : pf::ListSerialPorts()) {
        // COM8 is in the map but its device does not exist; a map entry alone must not get a port
        // listed.
        EXPECT_NE(port.device, "/dev/ttyUSB_no_existe");
        if (port.device == far.Device()) {
            mapped_listed = true;
            EXPECT_EQ(port.name, "COM6:");
        }
        // rfind with position 0 is a test for a prefix. It applies where the machine has such
        // ports; on one without them nothing is checked here.
        if (port.device.rfind("/dev/ttyS", 0) == 0) {
            EXPECT_EQ(port.kind, pf::SerialPortKind::Serial) << port.device;
        }
    }
    EXPECT_TRUE(mapped_listed);
    pf::SetSerialPortMapFile("");
}

// Every line setting, checked on the termios set-up itself: a pseudo-terminal
// takes only 8 data bits without parity, so the device cannot show them.
TEST(SerialTermios, SettingsTable)
{
    // Pairs settings with the termios bits they must produce. Mark and space both need CMSPAR and
    // differ in PARODD: set for mark, clear for space. Input checking follows its own setting, not
    // the parity, so even parity with checking off gives PARENB without INPCK.
    struct Case {
        const char* label;
        SerialSettings s;
        speed_t speed;
        tcflag_t size;
        tcflag_t parity_flags;  // PARENB, PARODD, CMSPAR as set
        bool input_check;
        bool two_stop;
        bool rtscts;
        bool xonxoff;
    } cases[] = {
        {"9600 8N1 none", {9600, 8, SerialStopBits::One, SerialParity::None, false, SerialHandshake::None},
         B9600, CS8, 0, false, false, false, false},
        {"1200 7E2 hardware", {1200, 7, SerialStopBits::Two, SerialParity::Even, true, SerialHandshake::Hardware},
         B1200, CS7, PARENB, true, true, true, false},
        {"4800 7O1 software", {4800, 7, SerialStopBits::One, SerialParity::Odd, true, SerialHandshake::Software},
         B4800, CS7, PARENB | PARODD, true, false, false, true},
        {"19200 6 mark", {19200, 6, SerialStopBits::One, SerialParity::Mark, true, SerialHandshake::None},
         B19200, CS6, PARENB | PARODD | CMSPAR, true, false, false, false},
        {"2400 5 space, 1.5 stop as 2", {2400, 5, SerialStopBits::OneAndHalf, SerialParity::Space, false,
                                         SerialHandshake::None},
         B2400, CS5, PARENB | CMSPAR, false, true, false, false},
        {"parity without checking", {38400, 8, SerialStopBits::One, SerialParity::Even, false, SerialHandshake::None},
         B38400, CS8, PARENB, false, false, false, false},
        {"115200", {115200, 8, SerialStopBits::One, SerialParity::None, false, SerialHandshake::None},
         B115200, CS8, 0, false, false, false, false},
    };
    for (const auto& c : cases) {
        termios t {};
        // Start from a cooked line with handshakes on, as a device may be left.
        t.c_iflag = ICRNL | IXON | IXOFF | ISTRIP;
        t.c_oflag = OPOST | ONLCR;
        t.c_lflag = ICANON | ECHO | ISIG;
        // These bits are the opposite of what several rows want, so code that sets flags without
        // clearing the old ones fails: plain 8N1 must lose PARENB, CSTOPB and CRTSCTS.
        t.c_cflag = CS8 | CRTSCTS | PARENB | CSTOPB;
        ASSERT_TRUE(pf::ConfigureTermios(t, c.s)) << c.label;
        EXPECT_EQ(cfgetispeed(&t), c.speed) << c.label;
        EXPECT_EQ(cfgetospeed(&t), c.speed) << c.label;
        // The size is a field of several bits, so it is masked and compared as a whole; testing
        // single bits would not tell the sizes apart.
        EXPECT_EQ(t.c_cflag & CSIZE, c.size) << c.label;
        EXPECT_EQ(t.c_cflag & (PARENB | PARODD | CMSPAR), c.parity_flags) << c.label;
        EXPECT_EQ((t.c_iflag & INPCK) != 0, c.input_check) << c.label;
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.two_stop) << c.label;
        EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, c.rtscts) << c.label;
        EXPECT_EQ((t.c_iflag & (IXON | IXOFF)) == (IXON | IXOFF), c.xonxoff) << c.label;
        EXPECT_EQ(t.c_iflag & (ICRNL | ISTRIP), 0u) << c.label << ": input not raw";
        EXPECT_EQ(t.c_oflag & OPOST, 0u) << c.label << ": output not raw";
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u) << c.label << ": line discipline still on";
        // Without CREAD nothing is received, and without CLOCAL the line would depend on the
        // modem's carrier signal.
        EXPECT_TRUE((t.c_cflag & CREAD) && (t.c_cflag & CLOCAL)) << c.label;
        // With VMIN at 0 the device does not hold a read back for a minimum number of bytes.
        EXPECT_EQ(t.c_cc[VMIN], 0) << c.label;

        // The way back from termios to settings. Stop bits are left out of the comparison because
        // CSTOPB is a single bit: one and a half is stored as two and cannot be told apart
        // afterwards.
        SerialSettings back = pf::SettingsFromTermios(t);
        EXPECT_EQ(back.baud, c.s.baud) << c.label;
        EXPECT_EQ(back.data_bits, c.s.data_bits) << c.label;
        EXPECT_EQ(back.parity, c.s.parity) << c.label;
        EXPECT_EQ(back.handshake, c.s.handshake) << c.label;
    }
}

TEST(SerialTermios, UnchangedHandshakeAndRefusedSettings)
{
    termios t {};
    t.c_cflag = CS8 | CRTSCTS;
    SerialSettings keep;
    // Unchanged means the flow control bits already in the structure stay, so CRTSCTS from the
    // line above must survive the call.
    keep.handshake = SerialHandshake::Unchanged;
    ASSERT_TRUE(pf::ConfigureTermios(t, keep));
    EXPECT_TRUE(t.c_cflag & CRTSCTS) << "flow control that was to be kept was changed";

    termios before = t;
    // 12345 has no termios speed constant, and 4 and 9 lie just outside the 5 to 8 data bits that
    // CSIZE can express. A refusal must come before the control flags are touched.
    for (SerialSettings bad : {SerialSettings{12345, 8}, SerialSettings{9600, 4}, SerialSettings{9600, 9}}) {
        EXPECT_FALSE(pf::ConfigureTermios(t, bad)) << bad.baud << " " << bad.data_bits;
        EXPECT_EQ(t.c_cflag, before.c_cflag);
    }
}

// The codes of the configuration and of the drivers' AbreCom as line
// settings: the one conversion the program and the drivers share.
TEST(SerialSettingsFromCodes, CodesTable)
{
    // Stop bits codes 0, 1, 2 mean one, one and a half, two; parity codes 0 to 4 mean none, odd,
    // even, mark, space; a code outside those ranges is refused. Handshake differs: 0, 1, 2 mean
    // none, hardware, software, and anything else keeps the port's own. Parity checking comes on
    // with any parity but none, so codes 2, 2, 1 give two stop bits, even parity with checking,
    // and hardware.
    struct Case {
        const char* label;
        int baud, data_bits, stop_bits, parity, handshake;
        bool taken;
        SerialStopBits stop;
        SerialParity parity_setting;
        bool check_parity;
        SerialHandshake handshake_setting;
    } cases[] = {
        {"8N1, no handshake", 9600, 8, 0, 0, 0, true, SerialStopBits::One, SerialParity::None, false,
         SerialHandshake::None},
        {"7E2, hardware", 4800, 7, 2, 2, 1, true, SerialStopBits::Two, SerialParity::Even, true,
         SerialHandshake::Hardware},
        {"odd, one and a half, software", 1200, 7, 1, 1, 2, true, SerialStopBits::OneAndHalf, SerialParity::Odd,
         true, SerialHandshake::Software},
        {"mark", 2400, 8, 0, 3, 0, true, SerialStopBits::One, SerialParity::Mark, true, SerialHandshake::None},
        {"space; a handshake code beyond 2 keeps the port's", 19200, 8, 0, 4, 7, true, SerialStopBits::One,
         SerialParity::Space, true, SerialHandshake::Unchanged},
        {"a negative handshake code keeps the port's", 9600, 8, 0, 0, -1, true, SerialStopBits::One,
         SerialParity::None, false, SerialHandshake::Unchanged},
        // The port says whether it takes a speed and the data bits.
        {"speed and data bits passed on", 12345, 9, 0, 0, 0, true, SerialStopBits::One, SerialParity::None, false,
         SerialHandshake::None},
        {"stop bits code 3", 9600, 8, 3, 0, 0, false, {}, {}, false, {}},
        {"negative stop bits code", 9600, 8, -1, 0, 0, false, {}, {}, false, {}},
        {"parity code 5", 9600, 8, 0, 5, 0, false, {}, {}, false, {}},
        {"negative parity code", 9600, 8, 0, -1, 0, false, {}, {}, false, {}},
        {"speed 0", 0, 8, 0, 0, 0, false, {}, {}, false, {}},
        {"negative speed", -9600, 8, 0, 0, 0, false, {}, {}, false, {}},
    };
    for (const auto& c : cases) {
        // Filled with known values first, so a refusal that had already written something shows
        // up: no refused row uses 300 as its speed.
        SerialSettings s {300, 5, SerialStopBits::Two, SerialParity::Mark, true, SerialHandshake::Software};
        ASSERT_EQ(pf::SerialSettingsFromCodes(s, c.baud, c.data_bits, c.stop_bits, c.parity, c.handshake), c.taken)
            << c.label;
        // Refused rows carry empty placeholders in the expected columns, so they are checked for
        // untouched values and then skipped.
        if (!c.taken) {
            EXPECT_EQ(s.baud, 300u) << c.label << ": a refused code changed the settings";
            EXPECT_EQ(s.handshake, SerialHandshake::Software) << c.label;
            continue;
        }
        // Rows that get this far have a positive speed, so the cast to unsigned keeps the value;
        // -9600 was refused above.
        EXPECT_EQ(s.baud, static_cast<unsigned>(c.baud)) << c.label;
        EXPECT_EQ(s.data_bits, c.data_bits) << c.label;
        EXPECT_EQ(s.stop_bits, c.stop) << c.label;
        EXPECT_EQ(s.parity, c.parity_setting) << c.label;
        EXPECT_EQ(s.check_parity, c.check_parity) << c.label;
        EXPECT_EQ(s.handshake, c.handshake_setting) << c.label;
    }
}
