/*
 * Opens terminal devices under Windows-style COM names and reads and writes them under time-out
 * rules it applies itself. A name is resolved through the port map file or the ttyS default; Open
 * then locks the device, makes it raw and keeps the descriptor in fd_, which is negative while the
 * port is closed. The descriptor is non-blocking, so Read and Write loop over short system calls
 * and leave the waiting to WaitReady and a replaceable clock. Failed operations on an open port
 * mostly go through Fail, which stores the error and its text and returns false.
 */
#include "platform/SerialPort.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/Clock.h"
#include "platform/Encoding.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"
#include "platform/posix/SerialTermios.h"
#include "platform/TextLines.h"
#include "platform/UiWait.h"

namespace ostrel::platform {
namespace {

// Guards map_file_override only. The map file itself is read afresh for each lookup, so an edited
// map counts from the next Open or listing.
std::mutex map_mutex;
std::string map_file_override;

struct BaudCode {
    unsigned baud;
    speed_t code;
};
// Speeds outside this table are refused by ConfigureTermios and read back as 0 by
// SettingsFromTermios.
constexpr BaudCode kBauds[] = {
    {110, B110},       {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

std::string MapFile()
{
    std::lock_guard lock(map_mutex);
    return map_file_override.empty() ? Cp1252ToUtf8(ProgramFolder()) + "ports.ini" : map_file_override;
}

// "COM3:", "com3", "\\.\COM3" -> 3; -1 for anything else.
int ComNumber(const std::string& name)
{
    std::string n = TrimBlanks(name);
    if (n.rfind("\\\\.\\", 0) == 0)
        n = n.substr(4);
    if (!n.empty() && n.back() == ':')
        n.pop_back();
    // At least one digit must follow, so a bare "COM" gives -1.
    if (n.size() < 4 || ::strncasecmp(n.c_str(), "COM", 3) != 0)
        return -1;
    int number = 0;
    for (std::size_t i = 3; i < n.size(); ++i) {
        // Testing before the multiplication keeps the number from overflowing: 99999 is accepted,
        // while the sixth digit of 100000 finds 10000 already there and gives -1.
        if (n[i] < '0' || n[i] > '9' || number > 9999)
            return -1;
        number = number * 10 + (n[i] - '0');
    }
    return number;
}

// The port map: COM number -> device, from lines "COMn=device"; sections
// and comment lines (';' or '#') are allowed and ignored.
std::vector<std::pair<int, std::string>> ReadPortMap()
{
    std::vector<std::pair<int, std::string>> map;
    std::string data;
    // A file that cannot be read gives an empty map, which leaves just the ttyS defaults.
    if (!ReadFileContents(Utf8ToCp1252(MapFile()), data))
        return map;
    for (const std::string& text : SplitLines(data)) {
        std::string line = TrimBlanks(text);
        std::size_t eq = line.find('=');
        // A section line such as "[Ports]" has no '=' and drops out here. The split is at the
        // first '=', so a device path may contain others.
        if (line.empty() || line[0] == ';' || line[0] == '#' || eq == std::string::npos)
            continue;
        int number = ComNumber(line.substr(0, eq));
        std::string device = TrimBlanks(line.substr(eq + 1));
        if (number >= 0 && !device.empty())
            map.emplace_back(number, device);
    }
    return map;
}

// The first entry wins when the map repeats a number. Unmapped numbers count from 1 and devices
// from 0, so COM3 becomes /dev/ttyS2; an unmapped COM0 gives an empty text.
std::string DeviceForNumber(int number, const std::vector<std::pair<int, std::string>>& map)
{
    for (const auto& [n, device] : map)
        if (n == number)
            return device;
    if (number >= 1)
        return "/dev/ttyS" + std::to_string(number - 1);
    return {};
}

void SetModemLines(int fd, int lines, bool on)
{
    // Pseudo-terminals and some adapters have no modem lines: not an error.
    ::ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &lines);
}

bool DeviceExists(const std::string& device)
{
    struct stat st {};
    return ::stat(device.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// A ttyS device the kernel keeps for a UART that is not fitted reports type 0.
bool UartFitted(const std::string& name)
{
    const FileHandle f(std::fopen(("/sys/class/tty/" + name + "/type").c_str(), "r"));
    // A device without a type entry counts as not fitted, so ListSerialPorts leaves it out unless
    // the map names it.
    if (!f)
        return false;
    int type = 0;
    return std::fscanf(f.Get(), "%d", &type) == 1 && type != 0;
}

} // namespace

bool ConfigureTermios(termios& t, const SerialSettings& s)
{
    const BaudCode* baud = std::find_if(std::begin(kBauds), std::end(kBauds),
                                        [&](const BaudCode& b) { return b.baud == s.baud; });
    if (baud == std::end(kBauds) || s.data_bits < 5 || s.data_bits > 8)
        return false;
    // Works on a copy so that t changes only as a whole; after a refusal above, the caller's
    // settings are as they were.
    termios n = t;
    n.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXANY | IGNPAR | INPCK);
    n.c_oflag &= ~OPOST;
    n.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    n.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
    // CLOCAL makes the driver ignore carrier detect, so a device without that line still works;
    // CREAD turns the receiver on.
    n.c_cflag |= CREAD | CLOCAL;
    static const tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    // The range test above keeps the index within 0 to 3: 7 data bits take entry 2, CS7.
    n.c_cflag |= kSizes[s.data_bits - 5];
    switch (s.parity) {
    case SerialParity::None:
        break;
    case SerialParity::Odd:
        n.c_cflag |= PARENB | PARODD;
        break;
    case SerialParity::Even:
        n.c_cflag |= PARENB;
        break;
    case SerialParity::Mark:
        // With CMSPAR the parity bit is fixed and PARODD picks its value: set for mark (1), clear
        // for space (0).
        n.c_cflag |= PARENB | CMSPAR | PARODD;
        break;
    case SerialParity::Space:
        n.c_cflag |= PARENB | CMSPAR;
        break;
    }
    // Without INPCK the parity bit is still sent, but wrong parity on input goes unnoticed.
    if (s.check_parity && s.parity != SerialParity::None)
        n.c_iflag |= INPCK;
    // There is no one and a half: the line sends two, as a UART does.
    if (s.stop_bits != SerialStopBits::One)
        n.c_cflag |= CSTOPB;
    // The two kinds of flow control exclude each other, so choosing one clears the other's bits;
    // Unchanged leaves both as the device had them.
    switch (s.handshake) {
    case SerialHandshake::None:
        n.c_cflag &= ~CRTSCTS;
        n.c_iflag &= ~(IXON | IXOFF);
        break;
    case SerialHandshake::Hardware:
        n.c_cflag |= CRTSCTS;
        n.c_iflag &= ~(IXON | IXOFF);
        break;
    case SerialHandshake::Software:
        n.c_cflag &= ~CRTSCTS;
        n.c_iflag |= IXON | IXOFF;
        break;
    case SerialHandshake::Unchanged:
        break;
    }
    // Reads never block in the driver: the port waits itself, under its time-outs.
    n.c_cc[VMIN] = 0;
    n.c_cc[VTIME] = 0;
    cfsetispeed(&n, baud->code);
    cfsetospeed(&n, baud->code);
    t = n;
    return true;
}

// Checks the ranges the casts rely on: the enumerators must follow the numeric codes. Data bits
// and the exact speed are left to ConfigureTermios, so 9 data bits pass here and fail there. On
// false the settings are untouched.
bool SerialSettingsFromCodes(SerialSettings& settings, int baud, int data_bits, int stop_bits, int parity,
                             int handshake)
{
    if (baud < 1 || stop_bits < 0 || stop_bits > 2 || parity < 0 || parity > 4)
        return false;
    settings.baud = static_cast<unsigned>(baud);
    settings.data_bits = data_bits;
    settings.stop_bits = static_cast<SerialStopBits>(stop_bits);
    settings.parity = static_cast<SerialParity>(parity);
    settings.check_parity = parity != 0;
    // A handshake code outside 0 to 2 is no error; it leaves flow control alone.
    settings.handshake = handshake >= 0 && handshake <= 2 ? static_cast<SerialHandshake>(handshake)
                                                          : SerialHandshake::Unchanged;
    return true;
}

SerialSettings SettingsFromTermios(const termios& t)
{
    SerialSettings s;
    speed_t speed = cfgetospeed(&t);
    // Stays 0 when the device runs at a speed the table lacks; Open then takes 9600.
    s.baud = 0;
    for (const BaudCode& b : kBauds)
        if (b.code == speed)
            s.baud = b.baud;
    switch (t.c_cflag & CSIZE) {
    case CS5: s.data_bits = 5; break;
    case CS6: s.data_bits = 6; break;
    case CS7: s.data_bits = 7; break;
    default: s.data_bits = 8; break;
    }
    // CMSPAR has to be tested before plain parity, because mark also carries PARODD and would
    // otherwise read as odd.
    if (!(t.c_cflag & PARENB))
        s.parity = SerialParity::None;
    else if (t.c_cflag & CMSPAR)
        s.parity = (t.c_cflag & PARODD) ? SerialParity::Mark : SerialParity::Space;
    else
        s.parity = (t.c_cflag & PARODD) ? SerialParity::Odd : SerialParity::Even;
    s.check_parity = (t.c_iflag & INPCK) != 0;
    // One and a half stop bits are set as two, so they read back as two.
    s.stop_bits = (t.c_cflag & CSTOPB) ? SerialStopBits::Two : SerialStopBits::One;
    // Hardware wins if both kinds are set. Software needs both directions, so IXON alone reads
    // back as none.
    if (t.c_cflag & CRTSCTS)
        s.handshake = SerialHandshake::Hardware;
    else if ((t.c_iflag & (IXON | IXOFF)) == (IXON | IXOFF))
        s.handshake = SerialHandshake::Software;
    else
        s.handshake = SerialHandshake::None;
    return s;
}

std::string SerialDeviceForPort(const std::string& name)
{
    // Names arrive in Windows-1252, while device paths are UTF-8. A leading slash marks a path,
    // which bypasses the map.
    std::string n = TrimBlanks(Cp1252ToUtf8(name));
    if (!n.empty() && n[0] == '/')
        return n;
    int number = ComNumber(n);
    if (number < 0)
        return {};
    return DeviceForNumber(number, ReadPortMap());
}

void SetSerialPortMapFile(const std::string& path)
{
    std::lock_guard lock(map_mutex);
    map_file_override = path;
}

std::vector<SerialPortInfo> ListSerialPorts()
{
    auto map = ReadPortMap();
    std::vector<SerialPortInfo> ports;
    auto add = [&](const std::string& device, SerialPortKind kind) {
        // The first entry for a device stays, so a mapped device already found in /dev keeps the
        // kind its name gave it.
        for (const auto& p : ports)
            if (p.device == device)
                return;
        SerialPortInfo info;
        info.device = device;
        info.kind = kind;
        for (const auto& [number, mapped] : map)
            if (mapped == device && info.name.empty())
                info.name = "COM" + std::to_string(number) + ":";
        const std::string prefix = "/dev/ttyS";
        // The default name is given only if that number leads back to this device. With
        // COM1=/dev/ttyUSB0 in the map, /dev/ttyS0 stays without a name, since opening COM1: would
        // reach the other device.
        if (info.name.empty() && device.rfind(prefix, 0) == 0) {
            int number = std::atoi(device.c_str() + prefix.size()) + 1;
            if (DeviceForNumber(number, map) == device)
                info.name = "COM" + std::to_string(number) + ":";
        }
        ports.push_back(info);
    };

    std::vector<std::string> names;
    if (DIR* dir = ::opendir("/dev")) {
        while (dirent* e = ::readdir(dir))
            names.push_back(e->d_name);
        ::closedir(dir);
    }
    // Putting shorter names first places ttyS2 ahead of ttyS10, which plain text order would swap.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    for (const std::string& name : names) {
        std::string device = "/dev/" + name;
        if (name.rfind("ttyS", 0) == 0 && UartFitted(name))
            add(device, SerialPortKind::Serial);
        else if (name.rfind("ttyUSB", 0) == 0 || name.rfind("ttyACM", 0) == 0)
            add(device, SerialPortKind::UsbSerial);
        else if (name.rfind("rfcomm", 0) == 0)
            add(device, SerialPortKind::Bluetooth);
    }
    // Mapped devices not found by the scan come last, and only if they exist now as character
    // devices.
    for (const auto& [number, device] : map)
        if (DeviceExists(device))
            add(device, device.rfind("/dev/rfcomm", 0) == 0 ? SerialPortKind::Bluetooth : SerialPortKind::Other);
    return ports;
}

SerialPort::~SerialPort()
{
    Close();
}

// A later success does not clear the error, only the next Open does, so it tells something only
// after a call that returned false.
bool SerialPort::Fail(SerialError error, const std::string& text)
{
    error_ = error;
    error_text_ = text;
    return false;
}

bool SerialPort::Open(const std::string& name)
{
    // Drops the device held before, even when the new name turns out to be unknown.
    Close();
    error_ = SerialError::None;
    error_text_.clear();
    std::string device = SerialDeviceForPort(name);
    if (device.empty())
        return Fail(SerialError::NotFound, "no serial port is called " + Cp1252ToUtf8(name));
    // O_NONBLOCK keeps the open from waiting for a carrier and lets reads and writes return at
    // once. O_NOCTTY keeps the device from becoming the controlling terminal, and O_CLOEXEC keeps
    // it from passing to programs started later.
    int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        int e = errno;
        // Missing permission counts as in use, so CSerial reports it as access denied.
        SerialError kind = (e == ENOENT || e == ENXIO || e == ENODEV) ? SerialError::NotFound
            : (e == EACCES || e == EBUSY || e == EPERM)                ? SerialError::InUse
                                                                       : SerialError::Failed;
        return Fail(kind, "serial port " + device + ": " + std::strerror(e));
    }
    if (!::isatty(fd)) {
        ::close(fd);
        return Fail(SerialError::Failed, device + " is not a serial port");
    }
    // Held by this program alone, also against another program run by root.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd, TIOCEXCL) != 0) {
        // Saved before the close, which may overwrite errno.
        int e = errno;
        ::close(fd);
        return Fail(SerialError::InUse, "serial port " + device + " is in use: " + std::strerror(e));
    }
    termios t {};
    if (::tcgetattr(fd, &t) != 0) {
        int e = errno;
        ::close(fd);
        return Fail(SerialError::Failed, "serial port " + device + ": " + std::strerror(e));
    }
    // Raw from the start, whatever the device had; the speed and framing
    // stay until SetSettings.
    SerialSettings current = SettingsFromTermios(t);
    // Keeps the flow-control bits exactly; writing back what was read would lose a lone IXON.
    current.handshake = SerialHandshake::Unchanged;
    if (current.baud == 0)
        current.baud = 9600;
    if (!ConfigureTermios(t, current) || ::tcsetattr(fd, TCSANOW, &t) != 0) {
        int e = errno;
        ::close(fd);
        return Fail(SerialError::Failed, "serial port " + device + ": " + std::strerror(e));
    }
    // The members change only now, so a failure above leaves the port closed.
    fd_ = fd;
    device_ = device;
    timeouts_ = SerialTimeouts{};
    return true;
}

bool SerialPort::Close()
{
    // Closing a closed port returns false without storing an error; CSerial::Close therefore looks
    // at IsOpen first.
    if (fd_ < 0)
        return false;
    ::ioctl(fd_, TIOCNXCL);
    int result = ::close(fd_);
    // Cleared even if close reports an error: Linux has released the number by then, and a second
    // close could hit another file.
    fd_ = -1;
    return result == 0;
}

bool SerialPort::ReadLineSettings(termios& t)
{
    if (fd_ < 0)
        return Fail(SerialError::Failed, "the serial port is not open");
    // EIO from a terminal means the far end has gone, hence Closed instead of Failed.
    if (::tcgetattr(fd_, &t) != 0)
        return Fail(errno == EIO ? SerialError::Closed : SerialError::Failed,
                    "serial port " + device_ + ": " + std::strerror(errno));
    return true;
}

bool SerialPort::GetSettings(SerialSettings& settings)
{
    termios t {};
    if (!ReadLineSettings(t))
        return false;
    settings = SettingsFromTermios(t);
    return true;
}

bool SerialPort::SetSettings(const SerialSettings& settings)
{
    // Starts from the device's present settings, so bits that ConfigureTermios does not touch
    // survive.
    termios t {};
    if (!ReadLineSettings(t))
        return false;
    if (!ConfigureTermios(t, settings))
        return Fail(SerialError::BadSetting, "serial port " + device_ + " cannot take " + std::to_string(settings.baud)
                                                 + " baud with " + std::to_string(settings.data_bits) + " data bits");
    // TCSANOW does not wait for queued output, so bytes still in the queue may go out with the new
    // settings.
    if (::tcsetattr(fd_, TCSANOW, &t) != 0)
        return Fail(SerialError::Failed, "serial port " + device_ + ": " + std::strerror(errno));
    // Without handshake the device's modem lines are held low; with the
    // hardware handshake they are raised and RTS follows the input queue.
    if (settings.handshake == SerialHandshake::Hardware)
        SetModemLines(fd_, TIOCM_DTR | TIOCM_RTS, true);
    else if (settings.handshake != SerialHandshake::Unchanged)
        SetModemLines(fd_, TIOCM_DTR | TIOCM_RTS, false);
    return true;
}

bool SerialPort::SetSettingsFromCodes(int baud, int data_bits, int stop_bits, int parity, int handshake)
{
    SerialSettings settings;
    if (!SerialSettingsFromCodes(settings, baud, data_bits, stop_bits, parity, handshake))
        return Fail(SerialError::BadSetting, "serial port " + device_ + " cannot take " + std::to_string(baud)
                                                 + " baud, stop bits code " + std::to_string(stop_bits)
                                                 + " and parity code " + std::to_string(parity));
    return SetSettings(settings);
}

bool SerialPort::GetTimeouts(SerialTimeouts& timeouts) const
{
    if (fd_ < 0)
        return false;
    timeouts = timeouts_;
    return true;
}

bool SerialPort::SetTimeouts(const SerialTimeouts& timeouts)
{
    if (fd_ < 0)
        return Fail(SerialError::Failed, "the serial port is not open");
    // Counts from the next Read or Write; each takes its limits once, at its start.
    timeouts_ = timeouts;
    return true;
}

// Waits up to `wait_ms` for the port to be ready for `events`. The real clock
// waits in poll(); a test clock is asked in steps so that its time moves. The
// steps are short, so that the windows keep painting when the interface
// thread is the one waiting.
bool SerialPort::WaitReady(short events, DWORD wait_ms, bool& hung_up)
{
    std::shared_ptr<Clock> clock = CurrentClock();
    KeepWindowsPainted();
    pollfd p {fd_, events, 0};
    // A true result means only that it is time to look again, since a slice may end long before
    // wait_ms does. Callers therefore work out their remaining time anew on every turn.
    int slice = clock->RunsInRealTime() ? static_cast<int>(std::min<DWORD>(wait_ms, kUiWaitPaintMs)) : 0;
    int r = ::poll(&p, 1, slice);
    if (r < 0 && errno != EINTR)
        return Fail(SerialError::Failed, "serial port " + device_ + ": " + std::strerror(errno));
    // A hang-up counts only when the wanted event is absent, so that data still queued is read
    // first.
    hung_up = r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(p.revents & events);
    if (r == 0 && !clock->RunsInRealTime())
        clock->SleepFor(std::min<DWORD>(wait_ms, 10));
    return true;
}

bool SerialPort::Read(void* buffer, std::size_t size, std::size_t* received)
{
    if (received)
        *received = 0;
    if (fd_ < 0)
        return Fail(SerialError::Failed, "the serial port is not open");
    const SerialTimeouts t = timeouts_;
    // An interval of MAXDWORD selects the special modes. With constant 0 and multiplier 0 or
    // MAXDWORD the read takes what is there; with multiplier MAXDWORD and constant 500 it waits up
    // to 500 ms for the first bytes and returns with them.
    const bool at_once = t.read_interval == MAXDWORD && t.read_constant == 0
        && (t.read_multiplier == 0 || t.read_multiplier == MAXDWORD);
    const bool first_byte = !at_once && t.read_interval == MAXDWORD && t.read_multiplier == MAXDWORD;
    // Covers the whole read: multiplier 10, constant 100 and 20 bytes asked give 300 ms. It has 64
    // bits because the product can exceed 32.
    std::uint64_t total_limit = 0;  // 0: none
    if (first_byte)
        total_limit = t.read_constant;
    else if (!at_once && (t.read_multiplier || t.read_constant))
        total_limit = static_cast<std::uint64_t>(t.read_multiplier) * size + t.read_constant;
    // With this and total_limit both 0, the read goes on until the buffer is full or the line
    // fails.
    const DWORD interval = (!at_once && !first_byte) ? t.read_interval : 0;

    std::shared_ptr<Clock> clock = CurrentClock();
    const DWORD start = clock->TickCount();
    DWORD last_byte = start;
    std::size_t got = 0;
    auto* out = static_cast<unsigned char*>(buffer);
    while (got < size) {
        ssize_t n = ::read(fd_, out + got, size - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            last_byte = clock->TickCount();
            if (first_byte)
                break;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // No data reads as 0 bytes (VMIN 0) or EAGAIN, a line that is gone
        // as EIO or as 0 bytes with a hang-up pending: poll tells them apart.
        bool hung_up = n < 0 && errno == EIO;
        if (n < 0 && !hung_up && errno != EAGAIN)
            return Fail(SerialError::Failed, "serial port " + device_ + ": " + std::strerror(errno));
        if (!hung_up) {
            pollfd p {fd_, POLLIN, 0};
            hung_up = ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR));
        }
        if (hung_up) {
            if (got > 0)
                break;  // what came before the hang-up first; the next read reports it
            return Fail(SerialError::Closed, "serial port " + device_ + ": the far end hung up");
        }
        if (at_once || (first_byte && got > 0))
            break;
        DWORD now = clock->TickCount();
        // Ends nothing by itself: without a limit the loop simply waits again.
        std::uint64_t wait = 60000;
        if (total_limit) {
            // The unsigned difference survives a wrap of the tick count: start 0xFFFFFFF0 and now
            // 0x10 give 32 ms.
            std::uint64_t elapsed = static_cast<DWORD>(now - start);
            if (elapsed >= total_limit)
                break;
            wait = total_limit - elapsed;
        }
        // Runs only once a byte has come, so a silent line is not ended by it. With an interval of
        // 20 and the last byte 15 ms ago, at most 5 ms are left to wait.
        if (interval && got > 0) {
            DWORD since = now - last_byte;
            if (since >= interval)
                break;
            wait = std::min<std::uint64_t>(wait, interval - since);
        }
        // The hang-up flag is not looked at here; the next turn's read and poll decide, after any
        // last bytes are taken.
        if (!WaitReady(POLLIN, static_cast<DWORD>(wait), hung_up))
            return false;
    }
    if (received)
        *received = got;
    return true;
}

bool SerialPort::Write(const void* data, std::size_t size, std::size_t* written)
{
    if (written)
        *written = 0;
    if (fd_ < 0)
        return Fail(SerialError::Failed, "the serial port is not open");
    // Grows with the size like the read limit; a result of 0 lets the write wait without end.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(timeouts_.write_multiplier) * size + timeouts_.write_constant;
    std::shared_ptr<Clock> clock = CurrentClock();
    const DWORD start = clock->TickCount();
    const auto* in = static_cast<const unsigned char*>(data);
    std::size_t sent = 0;
    while (sent < size) {
        ssize_t n = ::write(fd_, in + sent, size - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            // Updated with each piece, so a write that fails or times out still tells how much the
            // driver took.
            if (written)
                *written = sent;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EIO || errno == EPIPE))
            return Fail(SerialError::Closed, "serial port " + device_ + ": the far end hung up");
        if (n < 0 && errno != EAGAIN)
            return Fail(SerialError::Failed, "serial port " + device_ + ": " + std::strerror(errno));
        std::uint64_t wait = 60000;
        if (limit) {
            std::uint64_t elapsed = static_cast<DWORD>(clock->TickCount() - start);
            if (elapsed >= limit)
                return Fail(SerialError::TimedOut, "serial port " + device_ + ": the write did not finish in time");
            wait = limit - elapsed;
        }
        bool hung_up = false;
        if (!WaitReady(POLLOUT, static_cast<DWORD>(wait), hung_up))
            return false;
        if (hung_up)
            return Fail(SerialError::Closed, "serial port " + device_ + ": the far end hung up");
    }
    return true;
}

bool SerialPort::Purge()
{
    if (fd_ < 0)
        return Fail(SerialError::Failed, "the serial port is not open");
    // Drops received bytes not yet read as well as output not yet sent. Bytes a CSerial has
    // already moved to its own buffer are not affected.
    if (::tcflush(fd_, TCIOFLUSH) != 0)
        return Fail(errno == EIO ? SerialError::Closed : SerialError::Failed,
                    "serial port " + device_ + ": " + std::strerror(errno));
    return true;
}

} // namespace ostrel::platform
