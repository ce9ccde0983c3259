#pragma once
// Message boxes answered from a queue and recorded, so that a test asserts the
// exact text the user would read. A box with no answer left fails the test and
// takes its default button.
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/MessageBox.h"

namespace ostrel::testing {

struct ShownMessageBox {
    std::string text;     // as the program passed it (Windows-1252)
    std::string caption;  // Windows-1252
    UINT type = 0;
    int defaultAnswer = IDOK;  // what Return answers: the default button (IDYES, IDNO, ...)
    std::string Utf8() const;
    // "error", "warning", "information", "question" or "plain", from the icon.
    std::string Kind() const;
};

class MessageBoxQueue {
public:
    MessageBoxQueue();
    ~MessageBoxQueue();
    MessageBoxQueue(const MessageBoxQueue&) = delete;
    MessageBoxQueue& operator=(const MessageBoxQueue&) = delete;

    // Queues the answer of the next box (IDOK, IDYES, IDNO, IDCANCEL).
    void Answer(int answer);
    std::vector<ShownMessageBox> Shown() const;
    std::size_t Pending() const;

private:
    int Respond(const ostrel::platform::MessageBoxRequest& request);

    mutable std::mutex mutex_;
    std::deque<int> answers_;
    std::vector<ShownMessageBox> shown_;
};

} // namespace ostrel::testing
