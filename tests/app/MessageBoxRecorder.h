#pragma once
// Records the message boxes shown while it lives and answers each with a
// queued button (IDOK when the queue is empty).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/MessageBox.h"

namespace ostrel::testing {

class MessageBoxRecorder {
public:
    MessageBoxRecorder()
    {
        platform::SetMessageBoxResponder([this](const platform::MessageBoxRequest& request) {
            shown.push_back(request);
            if (alMostrar)
                alMostrar();
            if (answers.empty())
                return IDOK;
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~MessageBoxRecorder() { platform::SetMessageBoxResponder(nullptr); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& request : shown)
            texts.push_back(request.text);
        return texts;
    }

    // What Return answers to box i: its default button.
    int DefaultAnswer(std::size_t i) const { return platform::DefaultMessageBoxAnswer(shown.at(i).type); }

    std::vector<platform::MessageBoxRequest> shown;
    std::deque<int> answers;
    // Run while a box is up: what the window system does meanwhile (a box
    // takes the focus from the dialog's field).
    std::function<void()> alMostrar;
};

} // namespace ostrel::testing
