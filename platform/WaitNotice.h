#pragma once
// A word over the window the user works in while the user-interface thread
// waits on something slow of its own (the instrument turning or measuring).
// The waits of that thread drop keys and taps (UiWait.h); the word, with the
// wait cursor held from its start to its end, says so for as long as they
// are dropped, so that nothing typed vanishes unseen. Whatever the window
// system still holds of the user's input when the notice ends is dropped as
// a wait drops it: nothing typed under the word is acted on afterwards.
//
// Notices nest; the innermost one's text shows. Off the user-interface
// thread, or without a window system, a notice does nothing. Open no dialog
// or message box while one lives: the word would cover it.
#include <string>

namespace ostrel::platform {

class WaitNotice {
public:
    // `text` is Windows-1252, copied.
    explicit WaitNotice(const char* text);
    ~WaitNotice();
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;

private:
    bool active_ = false;
};

// The text the innermost notice shows now (Windows-1252), "" when none does.
std::string WaitNoticeShown();

} // namespace ostrel::platform
