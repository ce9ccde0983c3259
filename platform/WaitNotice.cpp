#include "platform/WaitNotice.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <vector>

#include "platform/Dialog.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {
namespace {

// Only the user-interface thread touches these: the texts of the notices
// alive, innermost last, and the band that shows the innermost one.
std::vector<std::string> notices;
QPointer<QLabel> band;

const QRgb kBandBackground = qRgb(255, 230, 128);
const QRgb kBandText = qRgb(0, 0, 0);

bool OnUiThreadWithWindows()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread() && !QCoreApplication::closingDown();
}

// The window the user works in: the innermost dialog running, when it shows.
WindowData* WindowInUse()
{
    CDialog* dialog = TopModalDialog();
    WindowData* d = dialog ? dialog->Data() : nullptr;
    return d && d->widget && d->widget->isVisible() ? d : nullptr;
}

// A band across the top of the window, over its title, where the eye looks
// for what the screen is doing; the rest of the window (the target just
// chosen, say) stays in view.
void ShowBand(const std::string& text)
{
    delete band.data();
    WindowData* d = WindowInUse();
    if (!d)
        return;
    QWidget* window = d->widget;
    auto* label = new QLabel(window);
    label->setObjectName(QStringLiteral("ostrel_aviso_espera"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMargin(2);
    QFont font = d->dialog ? d->dialog->font : window->font();
    font.setBold(true);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, kBandBackground);
    colours.setColor(QPalette::WindowText, kBandText);
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    label->setText(ToQt(text.c_str()));
    const QRect title = PaintedTitleArea(d);
    const int width = window->width();
    const int height = std::max(title.isEmpty() ? 0 : title.bottom() + 1, label->heightForWidth(width));
    label->setGeometry(0, 0, width, height);
    label->show();
    label->raise();
    band = label;
    // On the screen before the wait begins, with what the window changed
    // just before it.
    RepaintNow(d);
    if (QWidget* outer = Outer(d))
        outer->repaint();
}

} // namespace

WaitNotice::WaitNotice(const char* text)
{
    active_ = OnUiThreadWithWindows();
    if (!active_)
        return;
    notices.emplace_back(text ? text : "");
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ShowBand(notices.back());
}

WaitNotice::~WaitNotice()
{
    if (!active_)
        return;
    DropPendingInput();
    notices.pop_back();
    if (notices.empty())
        delete band.data();
    else
        ShowBand(notices.back());
    QGuiApplication::restoreOverrideCursor();
}

std::string WaitNoticeShown()
{
    return OnUiThreadWithWindows() && !notices.empty() && band && band->isVisible() ? notices.back()
                                                                                     : std::string();
}

} // namespace ostrel::platform
