#pragma once
// File dialogs answered from a queue and recorded, so that a test chooses the
// file a user would and asserts what the dialog offered. A dialog with no
// answer left fails the test and is cancelled.
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileDialog.h"

namespace ostrel::testing {

class FileDialogQueue {
public:
    FileDialogQueue();
    ~FileDialogQueue();
    FileDialogQueue(const FileDialogQueue&) = delete;
    FileDialogQueue& operator=(const FileDialogQueue&) = delete;

    // The next dialog answers `path` (Windows-1252, as the program keeps paths).
    void Choose(const std::string& path);
    // The next dialog is cancelled.
    void Cancel();
    std::vector<ostrel::platform::FileDialogRequest> Shown() const;
    std::size_t Pending() const;

private:
    bool Respond(const ostrel::platform::FileDialogRequest& request, std::string& path);

    mutable std::mutex mutex_;
    std::deque<std::optional<std::string>> answers_;
    std::vector<ostrel::platform::FileDialogRequest> shown_;
};

} // namespace ostrel::testing
