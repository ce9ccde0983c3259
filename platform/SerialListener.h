#pragma once
// A serial port with a listener thread, for the driver that keeps its link
// streaming: CSerial opens, sets up, reads what has arrived and writes;
// CSerialEx adds a thread that calls OnEvent whenever characters arrive,
// the line breaks or the port fails. Results are 0 on success or an error
// code (2 no such port, 5 in use, others as below).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/SerialPort.h"
#include "platform/WinTypes.h"

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_GEN_FAILURE = 31;
constexpr LONG ERROR_INVALID_PARAMETER = 87;

class CSerial {
public:
    enum EEvent : DWORD {
        EEventNone = 0,
        EEventRecv = 0x0001,
        EEventBreak = 0x0040,
        EEventError = 0x0080,
    };
    enum EError : DWORD { EErrorNone = 0, EErrorFailed = 1, EErrorClosed = 2 };

    CSerial() = default;
    virtual ~CSerial();
    CSerial(const CSerial&) = delete;
    CSerial& operator=(const CSerial&) = delete;

    // Opens "COM%d:" (through the port map) or a device path; queue sizes 0
    // take the platform's own. Reads answer at once with what has arrived.
    virtual LONG Open(const char* port, DWORD inQueue = 0, DWORD outQueue = 0);
    // Parity and stop bits are the drivers' codes (parity 0 none .. 4 space,
    // stop bits 0 one, 1 one and a half, 2 two); no handshake.
    LONG Setup(DWORD baud, int dataBits, int parity, int stopBits);
    // Up to `size` bytes already received, without waiting for more.
    LONG Read(void* data, std::size_t size, DWORD* read);
    // All bytes of a zero-terminated text; returns once they are written.
    LONG Write(const char* text);
    virtual LONG Close();
    bool IsOpen() const;

protected:
    // Held while the port is used; the listener takes it to look for input.
    mutable std::mutex port_mutex_;
    ostrel::platform::SerialPort port_;
    // Bytes the listener took from the port and Read has not handed out yet.
    std::vector<char> pending_;

    LONG ErrorCode() const;
};

class CSerialEx : public CSerial {
public:
    CSerialEx() = default;
    // A derived class stops the listener in its own destructor, before its
    // members go; this one stops it again in case.
    ~CSerialEx() override;

    LONG StartListener();
    // Joins the listener thread: no OnEvent runs after it returns.
    LONG StopListener();
    bool IsListening() const { return listener_.joinable(); }
    // Stops the listener first.
    LONG Close() override;

protected:
    // Called on the listener thread; `event` is a mask of EEvent bits.
    virtual void OnEvent(DWORD event, EError error) = 0;

private:
    void Listen();

    std::thread listener_;
    std::atomic<bool> stop_ {false};
};

// Test seam: turns completed by every listener of the process. A turn that
// starts after the port's input queue was seen empty hands whatever the
// listener had taken from the port to OnEvent (unless OnEvent declines it
// while another thread holds its data), so two more turns than a count read
// then mean that input has been delivered. Without a running listener
// there are no turns to wait for.
namespace ostrel::platform {
std::uint64_t SerialListenerTurns();
int SerialListenersRunning();
}
