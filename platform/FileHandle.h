#pragma once
// An open file that closes itself. A reader lets it go out of scope; a writer
// ends with Close() and reports its answer: what was written may still sit in
// the stream's buffer, so a failed flush or close is lost data.
#include <cstdio>
#include <string>

namespace ostrel::platform {

class FileHandle {
public:
    FileHandle() = default;
    // Opens through OpenFile, with the system's path conventions; empty when
    // the file does not open or the path is null or empty.
    FileHandle(const std::string& path, const char* mode);
    FileHandle(const char* path, const char* mode);
    // Takes over a stream opened elsewhere (null: empty).
    explicit FileHandle(std::FILE* stream) noexcept : stream_(stream) {}
    // Closes what it holds, without a word on failure: a writer calls Close().
    ~FileHandle();

    FileHandle(FileHandle&& other) noexcept;
    // Closes what it held as the destructor does, then takes the other's file.
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // The stream to read or write; null when nothing is open. The handle
    // keeps it: never close it by hand.
    std::FILE* Get() const { return stream_; }
    explicit operator bool() const { return stream_ != nullptr; }

    // Flushes and closes, leaving the handle empty. false when a read or
    // write on the stream failed, or the flush or the close did; true when
    // nothing was open.
    [[nodiscard]] bool Close();

private:
    std::FILE* stream_ = nullptr;
};

} // namespace ostrel::platform
