#include "platform/MessageBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <mutex>

#include "platform/Dialog.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {
namespace {
std::mutex box_mutex;
MessageBoxResponder messageResponder;
std::string app_title = "Ostrel";

// Without a window system the box's text goes to the standard error stream and
// the box is answered with its default button.
int ShowWithoutWindows(const MessageBoxRequest& request)
{
    std::fprintf(stderr, "[%s] %s\n", Cp1252ToUtf8(request.caption).c_str(),
                 Cp1252ToUtf8(request.text).c_str());
    return DefaultMessageBoxAnswer(request.type);
}

// A real modal box, on a display that someone can see.
bool HaveDisplayForBoxes()
{
    if (!QApplication::instance())
        return false;
    const QString p = QGuiApplication::platformName();
    return p != "offscreen" && p != "minimal";
}

int ShowWithWindows(const MessageBoxRequest& request)
{
    return CallOnUiThread([&] {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        switch (request.type & MB_ICONMASK) {
        case MB_ICONHAND: icon = QMessageBox::Critical; break;
        case MB_ICONQUESTION: icon = QMessageBox::Question; break;
        case MB_ICONEXCLAMATION: icon = QMessageBox::Warning; break;
        case MB_ICONASTERISK: icon = QMessageBox::Information; break;
        default: break;
        }
        CDialog* top = TopModalDialog();
        QWidget* owner = top && WidgetOf(top) ? WidgetOf(top)->window() : nullptr;
        // The box wears the caption of the program's own dialogs, not the
        // window manager's frame.
        QMessageBox box(icon, ToQt(request.caption.c_str()), ToQt(request.text.c_str()), QMessageBox::NoButton);
        std::vector<std::pair<QPushButton*, int>> buttons;
        auto add = [&](const char* text, int answer, QMessageBox::ButtonRole role) {
            buttons.emplace_back(box.addButton(QString::fromUtf8(text), role), answer);
        };
        switch (request.type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            add("Aceptar", IDOK, QMessageBox::AcceptRole);
            add("Cancelar", IDCANCEL, QMessageBox::RejectRole);
            break;
        case MB_YESNOCANCEL:
            add("Sí", IDYES, QMessageBox::YesRole);
            add("No", IDNO, QMessageBox::NoRole);
            add("Cancelar", IDCANCEL, QMessageBox::RejectRole);
            break;
        case MB_YESNO:
            add("Sí", IDYES, QMessageBox::YesRole);
            add("No", IDNO, QMessageBox::NoRole);
            break;
        default:
            add("Aceptar", IDOK, QMessageBox::AcceptRole);
            break;
        }
        const std::size_t def = (request.type & MB_DEFBUTTON2) && buttons.size() > 1 ? 1 : 0;
        box.setDefaultButton(buttons[def].first);
        buttons[def].first->setFocus();
        ExecInCaptionFrame(box, box.windowTitle(), owner);
        for (auto& [button, answer] : buttons)
            if (box.clickedButton() == button)
                return answer;
        // Closed without a button: the cancelling answer of the kind.
        switch (request.type & MB_TYPEMASK) {
        case MB_YESNO: return IDNO;
        case MB_OKCANCEL: case MB_YESNOCANCEL: return IDCANCEL;
        default: return IDOK;
        }
    });
}
} // namespace

int DefaultMessageBoxAnswer(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return (type & MB_DEFBUTTON2) ? IDNO : IDYES;
    case MB_OKCANCEL:
        return (type & MB_DEFBUTTON2) ? IDCANCEL : IDOK;
    default:
        return IDOK;
    }
}

void SetMessageBoxResponder(MessageBoxResponder r)
{
    std::lock_guard lock(box_mutex);
    messageResponder = std::move(r);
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
        r = messageResponder;
    }
    if (r)
        return r(request);
    if (HaveDisplayForBoxes())
        return ShowWithWindows(request);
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
