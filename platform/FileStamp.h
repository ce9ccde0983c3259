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

// What a reader saw of a file, so that a later rewrite can tell whether
// anything else wrote the file meanwhile: its stamp and a hash of its bytes.
// A file that was not there is a version too.
struct FileVersion {
    bool exists = false;
    FileStamp stamp;
    std::uint64_t hash = 0;
};

// The file's version now; false when it exists and cannot be read.
bool TakeFileVersion(const std::string& path, FileVersion& version);
// Whether the file still holds what `version` saw: the same stamp, or else
// the same bytes (a file touched, linked or given another mode but not
// written counts as the same).
bool FileStillAt(const std::string& path, const FileVersion& version);

} // namespace ostrel::platform
