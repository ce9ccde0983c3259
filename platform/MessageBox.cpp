#include "platform/MessageBox.h"

#include <cstdio>
#include <mutex>

#include "platform/Encoding.h"

namespace ostrel::platform {
namespace {
std::mutex box_mutex;
MessageBoxResponder responder;
std::string app_title = "Ostrel";

// Without a window system the box's text goes to the standard error stream and
// the box is answered with its default button.
int ShowWithoutWindows(const MessageBoxRequest& request)
{
    std::fprintf(stderr, "[%s] %s\n", Cp1252ToUtf8(request.caption).c_str(),
                 Cp1252ToUtf8(request.text).c_str());
    switch (request.type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return (request.type & MB_DEFBUTTON2) ? IDNO : IDYES;
    default:
        return IDOK;
    }
}
} // namespace

void SetMessageBoxResponder(MessageBoxResponder r)
{
    std::lock_guard lock(box_mutex);
    responder = std::move(r);
}

void SetApplicationTitle(const std::string& title)
{
    std::lock_guard lock(box_mutex);
    app_title = title;
}

int ShowMessageBox(const std::string& text, const std::string& caption, UINT type)
{
    MessageBoxRequest request{text, caption, type};
    MessageBoxResponder r;
    {
        std::lock_guard lock(box_mutex);
        r = responder;
    }
    if (r)
        return r(request);
    return ShowWithoutWindows(request);
}

} // namespace ostrel::platform

int AfxMessageBox(const char* text, UINT type, UINT)
{
    std::string title;
    {
        std::lock_guard lock(ostrel::platform::box_mutex);
        title = ostrel::platform::app_title;
    }
    return ostrel::platform::ShowMessageBox(text ? text : "", title, type);
}
