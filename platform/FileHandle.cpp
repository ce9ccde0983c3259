#include "platform/FileHandle.h"

#include <utility>

#include "platform/Files.h"

namespace ostrel::platform {

FileHandle::FileHandle(const std::string& path, const char* mode)
    : stream_(path.empty() ? nullptr : OpenFile(path, mode))
{
}

FileHandle::FileHandle(const char* path, const char* mode)
    : stream_(path == nullptr || path[0] == '\0' ? nullptr : OpenFile(path, mode))
{
}

FileHandle::~FileHandle()
{
    if (stream_ != nullptr)
        std::fclose(stream_);
}

FileHandle::FileHandle(FileHandle&& other) noexcept : stream_(std::exchange(other.stream_, nullptr)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    if (this != &other) {
        if (stream_ != nullptr)
            std::fclose(stream_);
        stream_ = std::exchange(other.stream_, nullptr);
    }
    return *this;
}

bool FileHandle::Close()
{
    std::FILE* f = std::exchange(stream_, nullptr);
    if (f == nullptr)
        return true;
    // fclose answers for the flush of what is still buffered; a write that
    // failed earlier has left only the stream's error flag.
    const bool clean = std::ferror(f) == 0;
    const bool closed = std::fclose(f) == 0;
    return clean && closed;
}

} // namespace ostrel::platform
