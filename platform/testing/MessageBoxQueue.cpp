#include "platform/testing/MessageBoxQueue.h"

#include <gtest/gtest.h>

#include "platform/Encoding.h"

namespace ostrel::testing {

std::string ShownMessageBox::Utf8() const
{
    return ostrel::platform::Cp1252ToUtf8(text);
}

std::string ShownMessageBox::Kind() const
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return "error";
    case MB_ICONEXCLAMATION: return "warning";
    case MB_ICONASTERISK: return "information";
    case MB_ICONQUESTION: return "question";
    default: return "plain";
    }
}

MessageBoxQueue::MessageBoxQueue()
{
    ostrel::platform::SetMessageBoxResponder(
        [this](const ostrel::platform::MessageBoxRequest& r) { return Respond(r); });
}

MessageBoxQueue::~MessageBoxQueue()
{
    ostrel::platform::SetMessageBoxResponder(nullptr);
    std::lock_guard lock(mutex_);
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " queued message box answer(s) were never used";
}

void MessageBoxQueue::Answer(int answer)
{
    std::lock_guard lock(mutex_);
    answers_.push_back(answer);
}

std::vector<ShownMessageBox> MessageBoxQueue::Shown() const
{
    std::lock_guard lock(mutex_);
    return shown_;
}

std::size_t MessageBoxQueue::Pending() const
{
    std::lock_guard lock(mutex_);
    return answers_.size();
}

int MessageBoxQueue::Respond(const ostrel::platform::MessageBoxRequest& request)
{
    std::lock_guard lock(mutex_);
    shown_.push_back({request.text, request.caption, request.type,
                      ostrel::platform::DefaultMessageBoxAnswer(request.type)});
    if (!answers_.empty()) {
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    ADD_FAILURE() << "message box without a queued answer: \"" << ostrel::platform::Cp1252ToUtf8(request.text)
                  << "\"";
    return ostrel::platform::DefaultMessageBoxAnswer(request.type);
}

} // namespace ostrel::testing
