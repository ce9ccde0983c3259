/*
 * Puts numeric Windows-style result codes and an optional polling thread on top of SerialPort. One
 * mutex guards the port and the buffer of bytes the thread has read ahead; Read empties that
 * buffer before it asks the port, so bytes keep their order whether or not the thread runs. The
 * thread announces buffered input through OnEvent with the mutex released, so the callback can
 * fetch it with Read. Closing a CSerialEx joins the thread first and closes the port after that.
 */
#include "platform/SerialListener.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

using ostrel::platform::SerialError;

// How long the listener rests when nothing came, and after a failed port
// before it looks again (a failure is reported once, not on every turn).
constexpr auto kIdle = std::chrono::milliseconds(2);
constexpr auto kAfterFailure = std::chrono::milliseconds(50);
// The listener asks the port only when pending_ is empty, so this also bounds what it can have
// read ahead.
constexpr std::size_t kChunk = 1024;

std::atomic<std::uint64_t> listener_turns {0};
std::atomic<int> listeners_running {0};

} // namespace

std::uint64_t ostrel::platform::SerialListenerTurns()
{
    return listener_turns.load();
}

int ostrel::platform::SerialListenersRunning()
{
    return listeners_running.load();
}

CSerial::~CSerial()
{
    CSerial::Close();
}

// Callers hold port_mutex_, so the error seen here belongs to the call that just failed. A
// hang-up, a time-out and other failures share the general code.
LONG CSerial::ErrorCode() const
{
    switch (port_.LastError()) {
    case SerialError::None:
        return ERROR_SUCCESS;
    case SerialError::NotFound:
        return ERROR_FILE_NOT_FOUND;
    case SerialError::InUse:
        return ERROR_ACCESS_DENIED;
    case SerialError::BadSetting:
        return ERROR_INVALID_PARAMETER;
    default:
        return ERROR_GEN_FAILURE;
    }
}

LONG CSerial::Open(const char* port, DWORD, DWORD)
{
    std::lock_guard lock(port_mutex_);
    pending_.clear();
    if (!port_.Open(port ? port : ""))
        return ErrorCode();
    // Has to follow the open, which puts the default time-outs back.
    ostrel::platform::SerialTimeouts at_once;
    at_once.read_interval = MAXDWORD;
    port_.SetTimeouts(at_once);
    return ERROR_SUCCESS;
}

LONG CSerial::Setup(DWORD baud, int dataBits, int parity, int stopBits)
{
    constexpr int kNoHandshake = 0;
    ostrel::platform::SerialSettings s;
    if (!ostrel::platform::SerialSettingsFromCodes(s, static_cast<int>(baud), dataBits, stopBits, parity, kNoHandshake))
        return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(port_mutex_);
    if (!port_.IsOpen())
        return ERROR_INVALID_HANDLE;
    return port_.SetSettings(s) ? ERROR_SUCCESS : ErrorCode();
}

LONG CSerial::Read(void* data, std::size_t size, DWORD* read)
{
    if (read)
        *read = 0;
    std::lock_guard lock(port_mutex_);
    if (!port_.IsOpen())
        return ERROR_INVALID_HANDLE;
    auto* out = static_cast<char*>(data);
    std::size_t taken = std::min(size, pending_.size());
    std::memcpy(out, pending_.data(), taken);
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(taken));
    std::size_t more = 0;
    // A port failure counts only when no buffered byte was handed out. With 10 asked, 4 buffered
    // and a failing port the caller gets 4 and success; a failure that lasts shows on the next
    // call.
    if (taken < size && !port_.Read(out + taken, size - taken, &more) && taken == 0)
        return ErrorCode();
    if (read)
        *read = static_cast<DWORD>(taken + more);
    return ERROR_SUCCESS;
}

LONG CSerial::Write(const char* text)
{
    std::lock_guard lock(port_mutex_);
    if (!port_.IsOpen())
        return ERROR_INVALID_HANDLE;
    return port_.Write(text, std::strlen(text)) ? ERROR_SUCCESS : ErrorCode();
}

LONG CSerial::Close()
{
    std::lock_guard lock(port_mutex_);
    pending_.clear();
    if (!port_.IsOpen())
        return ERROR_SUCCESS;
    return port_.Close() ? ERROR_SUCCESS : ERROR_GEN_FAILURE;
}

bool CSerial::IsOpen() const
{
    std::lock_guard lock(port_mutex_);
    return port_.IsOpen();
}

CSerialEx::~CSerialEx()
{
    StopListener();
}

LONG CSerialEx::StartListener()
{
    if (listener_.joinable())
        return ERROR_SUCCESS;
    if (!IsOpen())
        return ERROR_INVALID_HANDLE;
    stop_ = false;
    ++listeners_running;
    listener_ = std::thread([this] { Listen(); });
    return ERROR_SUCCESS;
}

LONG CSerialEx::StopListener()
{
    if (!listener_.joinable())
        return ERROR_SUCCESS;
    // The listener cannot wait for itself.
    if (listener_.get_id() == std::this_thread::get_id())
        return ERROR_INVALID_PARAMETER;
    // The caller must not hold port_mutex_ here: Listen takes it in every turn, and the join would
    // wait for ever.
    stop_ = true;
    listener_.join();
    --listeners_running;
    stop_ = false;
    return ERROR_SUCCESS;
}

LONG CSerialEx::Close()
{
    StopListener();
    return CSerial::Close();
}

void CSerialEx::Listen()
{
    bool failure_reported = false;
    while (!stop_) {
        DWORD event = EEventNone;
        EError error = EErrorNone;
        {
            std::lock_guard lock(port_mutex_);
            // Leftover bytes are announced again before more are taken, so a slow reader leaves
            // further input in the port's own queue.
            if (pending_.empty() && port_.IsOpen()) {
                char chunk[kChunk];
                std::size_t got = 0;
                if (port_.Read(chunk, sizeof chunk, &got)) {
                    pending_.insert(pending_.end(), chunk, chunk + got);
                    failure_reported = false;
                } else if (!failure_reported) {
                    event |= EEventError;
                    error = port_.LastError() == SerialError::Closed ? EErrorClosed : EErrorFailed;
                    failure_reported = true;
                }
            }
            if (!pending_.empty())
                event |= EEventRecv;
        }
        // The lock is released by now. The mutex is not recursive, so a Read or Write from the
        // callback would otherwise block on it.
        if (event != EEventNone)
            OnEvent(event, error);
        // Input the callback left (it was busy) comes with the next event.
        bool left = false;
        {
            std::lock_guard lock(port_mutex_);
            left = !pending_.empty();
        }
        ++listener_turns;
        // Input that was taken completely skips the rest, so a steady stream is drained without
        // pauses.
        if (!(event & EEventRecv) || left)
            std::this_thread::sleep_for(failure_reported ? kAfterFailure : kIdle);
    }
}
