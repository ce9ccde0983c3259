/*
 * Wraps DownloadUrlToFile in a COM-style call: URLDownloadToFileW copies the shared limits,
 * attaches the callback as progress and turns the outcome into an HRESULT. The limits are shared
 * by all threads under a mutex. The error text and kind are kept per thread, so they must be read
 * on the thread that downloaded.
 */
#include "platform/UrlMon.h"

#include <limits>
#include <mutex>

#include "platform/Encoding.h"

namespace ostrel::platform {
namespace {

std::mutex limits_mutex;
DownloadOptions limits;
thread_local std::string last_error;
thread_local DownloadFailure last_failure;

// The callback takes 32-bit counts, so larger ones stay at 4294967295 instead of wrapping round to
// small numbers.
ULONG Clamp(std::uint64_t n)
{
    return n > std::numeric_limits<ULONG>::max() ? std::numeric_limits<ULONG>::max() : static_cast<ULONG>(n);
}

} // namespace

void SetUrlDownloadLimits(const DownloadOptions& l)
{
    std::lock_guard<std::mutex> lock(limits_mutex);
    limits = l;
    // Dropped so that a stored callable is not run by downloads that pass no callback.
    limits.progress = nullptr;
}

DownloadOptions UrlDownloadLimits()
{
    std::lock_guard<std::mutex> lock(limits_mutex);
    return limits;
}

std::string LastUrlDownloadError() { return last_error; }
DownloadFailure LastUrlDownloadFailure() { return last_failure; }

} // namespace ostrel::platform

HRESULT URLDownloadToFileW(void*, LPCWSTR url, LPCWSTR file, DWORD, IBindStatusCallback* callback)
{
    namespace pf = ostrel::platform;
    pf::last_error.clear();
    pf::last_failure = pf::DownloadFailure{};
    if (url == nullptr || file == nullptr) {
        pf::last_error = "no address or no file";
        pf::last_failure.kind = pf::DownloadFailure::Kind::Other;
        return INET_E_DOWNLOAD_FAILURE;
    }
    pf::DownloadOptions options = pf::UrlDownloadLimits();
    // Tells a stop by the callback, E_ABORT, from any other failure.
    bool stopped = false;
    if (callback != nullptr)
        options.progress = [callback, &stopped](std::uint64_t received, std::uint64_t total) {
            if (callback->OnProgress(pf::Clamp(received), pf::Clamp(total), BINDSTATUS_DOWNLOADINGDATA, u"") == S_OK)
                return true;
            stopped = true;
            return false;
        };
    // The wide texts carry the system's 8-bit texts, which the download takes.
    const std::string narrow_url = pf::Utf16ToCp1252(url);
    const std::string path = pf::Utf16ToCp1252(file);
    if (!pf::DownloadUrlToFile(narrow_url, path, options, &pf::last_error, &pf::last_failure))
        return stopped ? E_ABORT : INET_E_DOWNLOAD_FAILURE;
    return S_OK;
}
