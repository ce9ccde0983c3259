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

// Downloads an http or https URL (redirects followed, to http and https only)
// into `path`, which is replaced only when the whole download succeeded: a
// failure, a time-out, a server error or a body over the size limit leaves
// no partial file and the old file, if any, as it was. `error` says why.
bool DownloadUrlToFile(const std::string& url, const std::string& path, const DownloadOptions& options = {},
                       std::string* error = nullptr);

} // namespace ostrel::platform
