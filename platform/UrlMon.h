#pragma once
// The URL-moniker download call that the system's map client is written
// against: a URL into a file, blocking, reporting progress to a status
// callback object. It runs on DownloadUrlToFile, so only http and https are
// fetched, with its time-outs and size cap, and a failure leaves no file.
#include <cstdint>

#include "platform/Download.h"
#include "platform/WinTypes.h"

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using WCHAR = char16_t;  // 16-bit text, as the device's wide strings
using LPCWSTR = const WCHAR*;

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT INET_E_DOWNLOAD_FAILURE = static_cast<HRESULT>(0x800C0008u);

// Status codes of OnProgress.
constexpr ULONG BINDSTATUS_DOWNLOADINGDATA = 5;
constexpr ULONG BINDSTATUS_ENDDOWNLOADDATA = 6;

// The status callback of a download, its operations in the interface's
// order. Only OnProgress is called here; an answer other than S_OK stops the
// download. The binding objects of the other operations do not exist on this
// platform and are passed as opaque pointers.
class IBindStatusCallback {
public:
    virtual HRESULT QueryInterface(const void* iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual HRESULT OnStartBinding(DWORD reserved, void* binding) = 0;
    virtual HRESULT GetPriority(LONG* priority) = 0;
    virtual HRESULT OnLowResource(DWORD reserved) = 0;
    virtual HRESULT OnProgress(ULONG progress, ULONG progress_max, ULONG status, LPCWSTR text) = 0;
    virtual HRESULT OnStopBinding(HRESULT result, LPCWSTR error) = 0;
    virtual HRESULT GetBindInfo(DWORD* flags, void* info) = 0;
    virtual HRESULT OnDataAvailable(DWORD flags, DWORD size, void* format, void* medium) = 0;
    virtual HRESULT OnObjectAvailable(const void* iid, void* object) = 0;

protected:
    ~IBindStatusCallback() = default;
};

// Downloads `url` into `file` (both wide texts, the file a path of this
// machine). S_OK, or INET_E_DOWNLOAD_FAILURE for any failure, E_ABORT when
// the callback stopped it. `caller` and `reserved` play no part.
HRESULT URLDownloadToFileW(void* caller, LPCWSTR url, LPCWSTR file, DWORD reserved,
                           IBindStatusCallback* callback);

namespace ostrel::platform {

// Time-outs and size cap of URLDownloadToFileW (DownloadOptions' defaults
// until set; its progress member is not used). Tests shorten them.
void SetUrlDownloadLimits(const DownloadOptions& limits);
DownloadOptions UrlDownloadLimits();
// Why the last URLDownloadToFileW of this thread failed (empty after success),
// and what kind of failure it was (None after success).
std::string LastUrlDownloadError();
DownloadFailure LastUrlDownloadFailure();

} // namespace ostrel::platform
