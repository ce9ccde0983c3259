#pragma once
// Serial ports, for the instrument drivers and the program's own radio port.
// A port is opened by its device name "COM%d:"; the port map "ports.ini" in
// the program folder says which device each name is (a line "COM5=/dev/rfcomm0"),
// and a name it does not list is COM n = /dev/ttyS<n-1>. Settings and read
// time-outs mean what the drivers expect of a serial port on the device.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/WinTypes.h"

struct termios;

namespace ostrel::platform {

// The codes the drivers pass (configuration values of the serial settings).
enum class SerialParity { None = 0, Odd = 1, Even = 2, Mark = 3, Space = 4 };
enum class SerialStopBits { One = 0, OneAndHalf = 1, Two = 2 };
// Unchanged: the port keeps the flow control it had.
enum class SerialHandshake { None = 0, Hardware = 1, Software = 2, Unchanged = 3 };

struct SerialSettings {
    unsigned baud = 9600;
    int data_bits = 8;  // 5 to 8
    SerialStopBits stop_bits = SerialStopBits::One;
    SerialParity parity = SerialParity::None;
    bool check_parity = false;
    SerialHandshake handshake = SerialHandshake::None;
};

// The settings of the integer codes the configuration and the drivers' AbreCom
// give: speed in baud, data bits, stop bits (0 one, 1 one and a half, 2 two),
// parity (0 none, 1 odd, 2 even, 3 mark, 4 space; checked on input unless
// none) and handshake (0 none, 1 hardware, 2 software; any other code keeps
// the port's flow control). false, with `settings` untouched, for a speed
// below 1 or a stop bit or parity code that does not exist; whether the port
// takes the speed and the data bits is for SetSettings to say.
bool SerialSettingsFromCodes(SerialSettings& settings, int baud, int data_bits, int stop_bits, int parity,
                             int handshake);

// Milliseconds. A read waits at most multiplier × bytes asked + constant in
// all (0 and 0: no limit) and at most `read_interval` between two bytes once
// the first has come (0: no limit). Two special forms:
// - interval MAXDWORD, multiplier 0, constant 0: answer at once with the bytes
//   already received, possibly none;
// - interval MAXDWORD, multiplier MAXDWORD, constant c: answer at once with the
//   bytes received, or with the first byte that comes within c, or with none.
// A write waits at most write multiplier × bytes + write constant (0 and 0: no limit).
struct SerialTimeouts {
    DWORD read_interval = 0;
    DWORD read_multiplier = 0;
    DWORD read_constant = 0;
    DWORD write_multiplier = 0;
    DWORD write_constant = 0;
};

enum class SerialError {
    None,
    NotFound,     // no such port or device (the device's error code 2)
    InUse,        // held by another program, or access refused (code 5)
    Closed,       // the far end hung up or the device went away
    BadSetting,   // a speed, data bit count or code the port cannot take
    TimedOut,     // a write that did not finish in its time
    Failed,       // anything else; ErrorText() says what
};

class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens "COM%d:" (through the port map) or a device path, for reading and
    // writing, held by this program alone. The line is raw; its other
    // settings stay as the device has them until SetSettings.
    bool Open(const std::string& name);
    bool IsOpen() const { return fd_ >= 0; }
    bool Close();

    bool GetSettings(SerialSettings& settings);
    bool SetSettings(const SerialSettings& settings);
    // SetSettings from the codes of SerialSettingsFromCodes; a code that does
    // not exist fails with SerialError::BadSetting and leaves the line as it was.
    bool SetSettingsFromCodes(int baud, int data_bits, int stop_bits, int parity, int handshake);
    bool GetTimeouts(SerialTimeouts& timeouts) const;
    bool SetTimeouts(const SerialTimeouts& timeouts);

    // Reads up to `size` bytes under the time-outs; `received` says how many
    // came (0 is a valid answer). false on an error; a far end that hung up
    // gives false with SerialError::Closed, never a quiet empty read.
    bool Read(void* buffer, std::size_t size, std::size_t* received);
    bool Write(const void* data, std::size_t size, std::size_t* written = nullptr);
    // Discards what was received and not read, and what was not sent yet.
    bool Purge();

    SerialError LastError() const { return error_; }
    const std::string& ErrorText() const { return error_text_; }

private:
    bool Fail(SerialError error, const std::string& text);
    bool ReadLineSettings(::termios& t);
    bool WaitReady(short events, DWORD wait_ms, bool& hung_up);

    int fd_ = -1;
    std::string device_;
    SerialTimeouts timeouts_;
    SerialError error_ = SerialError::None;
    std::string error_text_;
};

// The device of a port name: "COM3:" (also "COM3", "com3:", "\\.\COM3") through
// the port map, or a path as given. Empty for a name that is no port.
std::string SerialDeviceForPort(const std::string& name);

// Points the port map at another file (tests); empty: ports.ini in the program folder.
void SetSerialPortMapFile(const std::string& path);

enum class SerialPortKind { Serial, UsbSerial, Bluetooth, Other };

struct SerialPortInfo {
    std::string name;    // "COM%d:", or empty when neither the map nor the default names it
    std::string device;
    SerialPortKind kind = SerialPortKind::Other;
};

// The ports present: serial, USB serial and Bluetooth RFCOMM devices, and any
// other device the port map names that exists.
std::vector<SerialPortInfo> ListSerialPorts();

} // namespace ostrel::platform
