#include "platform/MessageBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <memory>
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
        CDialog* top = TopModalDialog();
        QWidget* owner = top && WidgetOf(top) ? TopLevelWindow(WidgetOf(top)) : nullptr;
        std::vector<std::pair<QAbstractButton*, int>> answers;
        std::unique_ptr<QDialog> box = MakeMessageBox(request, answers);
        QAbstractButton* clicked = nullptr;
        for (auto& [button, answer] : answers)
            QObject::connect(button, &QAbstractButton::clicked, box.get(), [&clicked, b = button, d = box.get()] {
                clicked = b;
                d->accept();
            });
        // The box wears the caption of the program's own dialogs, not the
        // window manager's frame.
        ExecInCaptionFrame(*box, box->windowTitle(), owner);
        for (auto& [button, answer] : answers)
            if (clicked == button)
                return answer;
        // Closed without a button: the cancelling answer of the kind.
        switch (request.type & MB_TYPEMASK) {
        case MB_YESNO: return IDNO;
        case MB_OKCANCEL: case MB_YESNOCANCEL: return IDCANCEL;
        default: return IDOK;
        }
    });
}

QStyle::StandardPixmap IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION: return QStyle::SP_MessageBoxQuestion;
    case MB_ICONEXCLAMATION: return QStyle::SP_MessageBoxWarning;
    case MB_ICONASTERISK: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_CustomBase;
    }
}

// Folder names in a message (a path of the project) may break after their
// separator when the whole path is wider than the box, and a word wider than
// the box (a long name the user typed) anywhere: a zero-width space there
// changes nothing the user reads, and the whole text shows.
QString BreakableText(QString text, const QFontMetrics& metrics, int width)
{
    text.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    QString result;
    QString word;
    const auto flush = [&] {
        if (metrics.horizontalAdvance(word) > width) {
            for (const QChar c : word) {
                result += c;
                result += QChar(0x200B);
            }
        } else {
            result += word;
        }
        word.clear();
    };
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QChar(0x200B)) {
            flush();
            result += c;
        } else {
            word += c;
        }
    }
    flush();
    return result;
}
} // namespace

std::unique_ptr<QDialog> MakeMessageBox(const MessageBoxRequest& request,
                                        std::vector<std::pair<QAbstractButton*, int>>& answers)
{
    auto box = std::make_unique<QDialog>();
    box->setWindowTitle(ToQt(request.caption.c_str()));
    auto* grid = new QGridLayout(box.get());
    grid->setSizeConstraint(QLayout::SetFixedSize);
    const QMargins margins = grid->contentsMargins();
    int textWidth = kDeviceScreenWidth - 2 - margins.left() - margins.right();

    const QStyle::StandardPixmap kind = IconOf(request.type);
    if (kind != QStyle::SP_CustomBase) {
        const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
        auto* icon = new QLabel(box.get());
        icon->setPixmap(box->style()->standardIcon(kind, nullptr, box.get()).pixmap(size, size));
        icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        grid->addWidget(icon, 0, 0);
        textWidth -= size + grid->horizontalSpacing();
    }

    // The text at its own width when it fits the screen, else wrapped to it.
    auto* label = new QLabel(box.get());
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(BreakableText(ToQt(request.text.c_str()), label->fontMetrics(), textWidth));
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, textWidth, 1 << 20),
                                                           Qt::TextWordWrap, label->text());
    label->setFixedWidth(std::min(textWidth, needed.width() + 1));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (kind != QStyle::SP_CustomBase)
        grid->addWidget(label, 0, 1, Qt::AlignLeft);
    else
        grid->addWidget(label, 0, 0, 1, 2, Qt::AlignLeft);

    // The buttons as every box of ours places them.
    auto* buttons = new QDialogButtonBox(box.get());
    auto add = [&](const char* text, int answer, QDialogButtonBox::ButtonRole role) {
        answers.emplace_back(buttons->addButton(QString::fromUtf8(text), role), answer);
    };
    switch (request.type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        add("Aceptar", IDOK, QDialogButtonBox::AcceptRole);
        add("Cancelar", IDCANCEL, QDialogButtonBox::RejectRole);
        break;
    case MB_YESNOCANCEL:
        add("Sí", IDYES, QDialogButtonBox::YesRole);
        add("No", IDNO, QDialogButtonBox::NoRole);
        add("Cancelar", IDCANCEL, QDialogButtonBox::RejectRole);
        break;
    case MB_YESNO:
        add("Sí", IDYES, QDialogButtonBox::YesRole);
        add("No", IDNO, QDialogButtonBox::NoRole);
        break;
    default:
        add("Aceptar", IDOK, QDialogButtonBox::AcceptRole);
        break;
    }
    grid->addWidget(buttons, 1, 0, 1, 2);

    const std::size_t def = (request.type & MB_DEFBUTTON2) && answers.size() > 1 ? 1 : 0;
    if (auto* b = qobject_cast<QPushButton*>(answers[def].first))
        b->setDefault(true);
    answers[def].first->setFocus();
    box->adjustSize();
    return box;
}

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
