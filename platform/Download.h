#pragma once
// Downloading a URL into a file (the map server's capabilities and images).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/WinTypes.h"

namespace ostrel::platform {

struct DownloadOptions {
    DWORD connect_timeout_ms = 15000;
    DWORD total_timeout_ms = 120000;
    std::uint64_t max_bytes = 64ull << 20;
    // Told the bytes received so far and the size the server announced (0
    // while unknown); answering false stops the download.
    std::function<bool(std::uint64_t received, std::uint64_t total)> progress;
};

// What kind of failure ended a download, for words a user can act on.
struct DownloadFailure {
    enum class Kind {
        None,
        NoSuchHost,   // the host name does not resolve
        NoAnswer,     // the connection was refused or could not be made
        TimedOut,     // no answer within the time-outs
        HttpStatus,   // the server answered with an error status
        Other,        // anything else: a bad address, a write, the size cap
    };
    Kind kind = Kind::None;
    long http_status = 0;  // with HttpStatus
};

// Downloads an http or https URL (redirects followed, to http and https only)
// into `path`, which is replaced only when the whole download succeeded: a
// failure, a time-out, a server error or a body over the size limit leaves
// no partial file and the old file, if any, as it was. `error` says why, and
// `failure` what kind of failure it was.
bool DownloadUrlToFile(const std::string& url, const std::string& path, const DownloadOptions& options = {},
                       std::string* error = nullptr, DownloadFailure* failure = nullptr);

} // namespace ostrel::platform
