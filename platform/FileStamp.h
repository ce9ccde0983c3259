#pragma once
// What tells one version of a file from another without reading it: its
// size, its modification and status-change times (nanoseconds since the
// epoch) and its identity on disk (a rewrite renamed over it is a new file).
#include <cstdint>
#include <string>

namespace ostrel::platform {

struct FileStamp {
    std::int64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileStamp&) const = default;
};

// false when the file does not exist.
bool GetFileStamp(const std::string& path, FileStamp& stamp);

} // namespace ostrel::platform
