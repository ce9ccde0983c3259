#include "platform/testing/FileDialogQueue.h"

#include <gtest/gtest.h>

#include "platform/Encoding.h"

namespace ostrel::testing {

FileDialogQueue::FileDialogQueue()
{
    ostrel::platform::SetFileDialogResponder(
        [this](const ostrel::platform::FileDialogRequest& r, std::string& path) { return Respond(r, path); });
}

FileDialogQueue::~FileDialogQueue()
{
    ostrel::platform::SetFileDialogResponder(nullptr);
    std::lock_guard lock(mutex_);
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " queued file dialog answer(s) were never used";
}

void FileDialogQueue::Choose(const std::string& path)
{
    std::lock_guard lock(mutex_);
    answers_.emplace_back(path);
}

void FileDialogQueue::Cancel()
{
    std::lock_guard lock(mutex_);
    answers_.emplace_back(std::nullopt);
}

std::vector<ostrel::platform::FileDialogRequest> FileDialogQueue::Shown() const
{
    std::lock_guard lock(mutex_);
    return shown_;
}

std::size_t FileDialogQueue::Pending() const
{
    std::lock_guard lock(mutex_);
    return answers_.size();
}

bool FileDialogQueue::Respond(const ostrel::platform::FileDialogRequest& request, std::string& path)
{
    std::lock_guard lock(mutex_);
    shown_.push_back(request);
    if (answers_.empty()) {
        ADD_FAILURE() << "file dialog without a queued answer: \"" << ostrel::platform::Cp1252ToUtf8(request.title)
                      << "\"";
        return false;
    }
    const std::optional<std::string> answer = answers_.front();
    answers_.pop_front();
    if (!answer)
        return false;
    path = *answer;
    return true;
}

} // namespace ostrel::testing
