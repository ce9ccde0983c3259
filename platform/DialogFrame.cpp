// The frame of a top-level dialog: the caption bar the layer draws, with
// its buttons, and the caption band over Qt's own dialogs; a dialog larger
// than the screen shown whole at a smaller scale.
#include <algorithm>
#include <cmath>

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QFrame>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/App.h"
#include "platform/Dialog.h"
#include "platform/UiThread.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {

namespace {

// The frame of a top-level dialog: a caption bar drawn by the layer (title,
// caption buttons, close box) above the dialog's client window, so the window
// looks the same on every desktop and can carry buttons in its caption.
class CaptionBar : public QWidget {
public:
    explicit CaptionBar(QWidget* frame) : QWidget(frame)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        close_ = new QToolButton(this);
        close_->setText(QStringLiteral("×"));
        close_->setAutoRaise(true);
        close_->setFocusPolicy(Qt::NoFocus);
        // As large as the caption allows: a finger must hit it.
        close_->setStyleSheet(QStringLiteral("QToolButton { color: white; font-weight: bold; font-size: %1px;"
                                             " border: none; padding: 0px; }"
                                             "QToolButton:pressed { background: #003a75; }")
                                  .arg(kCaptionHeight - 2));
        QObject::connect(close_, &QToolButton::clicked, this, [this] {
            if (WindowData* d = Client())
                Dispatch(d, WM_CLOSE, 0, 0);
        });
    }

    WindowData* Client() const
    {
        for (QObject* c : parentWidget()->children())
            if (auto* w = qobject_cast<QWidget*>(c); w && w != this)
                if (void* p = w->property("ostrel_wd").value<void*>())
                    return static_cast<WindowData*>(p);
        return nullptr;
    }

    struct Button {
        QToolButton* button;
        int right_margin;
    };
    std::vector<Button> buttons;

    void Layout()
    {
        const int h = height();
        WindowData* d = Client();
        const bool has_close = d && (d->style & WS_SYSMENU);
        close_->setVisible(has_close);
        int right = width() - 1;
        if (has_close) {
            close_->setGeometry(right - h + 1, 1, h - 2, h - 2);
            right -= h;
        }
        // Square buttons, wider when their picture is (a word drawn as a
        // picture keeps its whole width).
        for (const Button& b : buttons) {
            right -= b.right_margin;
            const int w = std::max(h - 2, b.button->iconSize().width() + 2);
            b.button->setGeometry(right - w + 1, 1, w, h - 2);
            right -= w;
        }
        title_right_ = right;
        update();
    }
    int TitleRight() const { return title_right_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        WindowData* d = Client();
        const bool titled = d && d->widget;
        PaintCaption(p, rect(), titled ? d->widget->windowTitle() : QString(),
                     titled ? d->widget->font() : font(), title_right_);
    }
    void resizeEvent(QResizeEvent*) override { Layout(); }
    void mousePressEvent(QMouseEvent* e) override
    {
        drag_ = e->globalPosition().toPoint() - TopLevelWindow(this)->pos();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (e->buttons() & Qt::LeftButton)
            TopLevelWindow(this)->move(e->globalPosition().toPoint() - drag_);
    }

private:
    QToolButton* close_;
    QPoint drag_;
    int title_right_ = 0;
};

class FrameWindow : public QWidget {
public:
    explicit FrameWindow(QWidget* owner) : QWidget(owner, Qt::Dialog | Qt::FramelessWindowHint)
    {
        if (!owner)
            setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        caption = new CaptionBar(this);
    }
    CaptionBar* caption;
    // A frame the screen cannot hold at the desktop scale keeps its caption
    // and client in `content`, which `view` shows shrunk to fit.
    QWidget* content = nullptr;
    QGraphicsView* view = nullptr;

    // Shows the caption and client through a view from now on.
    void ShowThroughView()
    {
        content = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
        for (QObject* child : QObjectList(children()))
            if (auto* w = qobject_cast<QWidget*>(child)) {
                const QPoint at = w->pos();
                const bool hidden = w->isHidden();
                w->setParent(content);
                w->move(at);
                w->setHidden(hidden);
            }
        view = MakeFrameView(this, content);
        view->show();
        content->setVisible(isVisible());
    }

    // The frame's size for its caption and client of `whole` pixels: as
    // large, or shrunk to fit the screen.
    void Fit(QSize whole)
    {
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const double factor =
            screen ? WindowFitFactor(whole, screen->availableGeometry().size(), WindowScale()) : 1.0;
        if (factor >= 1.0 && !view) {
            setFixedSize(whole);
            return;
        }
        if (!view)
            ShowThroughView();
        content->setFixedSize(whole);
        view->setSceneRect(0, 0, whole.width(), whole.height());
        view->setTransform(QTransform::fromScale(factor, factor));
        const QSize shown(static_cast<int>(std::ceil(whole.width() * factor)),
                          static_cast<int>(std::ceil(whole.height() * factor)));
        view->setGeometry(QRect(QPoint(0, 0), shown));
        setFixedSize(shown);
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        if (WindowData* d = caption->Client())
            Dispatch(d, WM_CLOSE, 0, 0);
    }
    // The content shows and hides with the frame, so that its windows
    // answer as the frame's would.
    void showEvent(QShowEvent*) override
    {
        if (content)
            content->show();
    }
    void hideEvent(QHideEvent*) override
    {
        if (content)
            content->hide();
    }
};

FrameWindow* FrameOf(WindowData* d)
{
    return d && d->dialog && d->widget ? dynamic_cast<FrameWindow*>(TopLevelWindow(d->widget)) : nullptr;
}

} // namespace

void PaintCaption(QPainter& p, const QRect& area, const QString& title, const QFont& font, int text_right)
{
    QLinearGradient g(area.left(), 0, area.right(), 0);
    g.setColorAt(0, QColor(0, 84, 166));
    g.setColorAt(1, QColor(58, 128, 200));
    p.fillRect(area, g);
    if (title.isEmpty())
        return;
    QFont f = font;
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    const QRect text(area.left() + 4, area.top(), std::max(0, text_right - area.left() - 6), area.height());
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(f).elidedText(title, Qt::ElideRight, text.width()));
}

namespace {

// The caption band above a dialog of Qt's own (message box, file dialog).
class CaptionStrip : public QWidget {
public:
    CaptionStrip(const QString& title, QWidget* parent) : QWidget(parent), title_(title)
    {
        setFixedHeight(kCaptionHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        PaintCaption(p, rect(), title_, font(), width());
    }

private:
    QString title_;
};

} // namespace

namespace {

// The frame's caption strip over the dialog, which goes back to its own
// parent when the frame goes.
class CaptionFrame : public QFrame {
public:
    CaptionFrame(QDialog& dialog, const QString& title, QWidget* owner)
        : QFrame(owner, Qt::Dialog | Qt::FramelessWindowHint), dialog_(dialog), before_(dialog.parentWidget())
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setWindowTitle(title);
        setWindowModality(Qt::ApplicationModal);
        layout_ = new QVBoxLayout(this);
        layout_->setContentsMargins(1, 0, 1, 1);
        layout_->setSpacing(0);
        layout_->addWidget(new CaptionStrip(title, this));
        dialog.setParent(this, Qt::Widget);
        layout_->addWidget(&dialog);
        adjustSize();
    }
    ~CaptionFrame() override
    {
        layout_->removeWidget(&dialog_);
        dialog_.setParent(before_, Qt::Dialog);
    }

private:
    QDialog& dialog_;
    QWidget* before_;
    QVBoxLayout* layout_;
};

} // namespace

std::unique_ptr<QWidget> MakeCaptionFrame(QDialog& dialog, const QString& title, QWidget* owner)
{
    return std::make_unique<CaptionFrame>(dialog, title, owner);
}

int ExecInCaptionFrame(QDialog& dialog, const QString& title, QWidget* owner)
{
    {
        CaptionFrame frame(dialog, title, owner);
        QEventLoop loop;
        QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        const QRect around = owner ? owner->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
        frame.move(around.center() - frame.rect().center());
        frame.show();
        dialog.show();
        loop.exec();
    }
    return dialog.result();
}

QWidget* FramePicture(WindowData* d, int* shown_scale)
{
    FrameWindow* f = FrameOf(d);
    if (!f || !f->view) {
        *shown_scale = WindowScale();
        return Outer(d);
    }
    *shown_scale = std::max(1, static_cast<int>(std::lround(f->view->transform().m11() * WindowScale())));
    return f->content;
}

QWidget* Outer(WindowData* d)
{
    if (!d || !d->widget)
        return nullptr;
    if (FrameWindow* f = FrameOf(d))
        return f;
    return d->widget;
}

int CaptionHeight(WindowData* d)
{
    FrameWindow* f = FrameOf(d);
    return f && f->caption->isVisible() ? f->caption->height() : 0;
}

void LayoutFrame(WindowData* d)
{
    FrameWindow* f = FrameOf(d);
    if (!f)
        return;
    const bool caption = (d->style & WS_CAPTION) == WS_CAPTION;
    const int h = caption ? kCaptionHeight : 0;
    f->caption->setVisible(caption);
    f->caption->setGeometry(0, 0, d->widget->width(), kCaptionHeight);
    f->caption->Layout();
    d->widget->move(0, h);
    f->Fit(QSize(d->widget->width(), d->widget->height() + h));
    f->setWindowTitle(d->widget->windowTitle());
}

QWidget* MakeDialogFrame(WindowData* d, QWidget* owner)
{
    auto* frame = new FrameWindow(owner);
    d->widget->setParent(frame);
    d->widget->setWindowFlags(Qt::Widget);
    LayoutFrame(d);
    return frame;
}

void SetOuterGeometry(WindowData* d, const QPoint* at, const QSize* size)
{
    QWidget* o = Outer(d);
    if (!o)
        return;
    if (o == d->widget && !o->isWindow()) {
        if (at)
            o->move(*at);
        if (size)
            o->resize(size->expandedTo(QSize(0, 0)));
        return;
    }
    if (at)
        o->move(*at);
    if (size) {
        const QSize client(std::max(1, size->width()), std::max(1, size->height() - CaptionHeight(d)));
        d->widget->setFixedSize(client);
        if (o != d->widget)
            LayoutFrame(d);
    }
}

int AddCaptionButton(CWnd& wnd, UINT command, int right_margin, HBITMAP image)
{
    return CallOnUiThread([&] {
        FrameWindow* f = FrameOf(wnd.Data());
        if (!f)
            return 0;
        auto* b = new QToolButton(f->caption);
        b->setFocusPolicy(Qt::NoFocus);
        // The picture is the whole button, as a caption paints it: no frame
        // or padding of the style to shrink it.
        b->setStyleSheet("QToolButton { border: none; padding: 0px; background: transparent; }"
                         "QToolButton:pressed { background: #003a75; }");
        if (auto* data = reinterpret_cast<GdiObjectData*>(image); data && data->image) {
            // The small picture is as tall as the caption allows on the
            // scaled desktop: enlarged pixel by pixel by a whole factor, so
            // it never blurs.
            const QPixmap picture = QPixmap::fromImage(*data->image);
            const int scale = WindowScale();
            const int side = kCaptionHeight - 2;
            const int factor = picture.height() > 0 ? std::max(1, side * scale / picture.height()) : 1;
            QPixmap enlarged =
                picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            enlarged.setDevicePixelRatio(scale);
            b->setIcon(QIcon(enlarged));
            b->setIconSize(enlarged.size() / scale);
        }
        QPointer<WindowData> target = wnd.Data();
        QObject::connect(b, &QToolButton::clicked, b, [target, command, b] {
            if (!target)
                return;
            const QPoint at = MapToScreen(b, b->rect().center());
            Dispatch(target.data(), WM_COMMAND, command,
                     MAKELPARAM(static_cast<unsigned>(at.x()), static_cast<unsigned>(at.y())));
        });
        b->show();
        f->caption->buttons.push_back({b, right_margin});
        f->caption->Layout();
        return 1;
    });
}

int RemoveCaptionButton(CWnd& wnd)
{
    return CallOnUiThread([&] {
        FrameWindow* f = FrameOf(wnd.Data());
        if (!f || f->caption->buttons.empty())
            return 0;
        delete f->caption->buttons.back().button;
        f->caption->buttons.pop_back();
        f->caption->Layout();
        return 1;
    });
}

bool CaptionTitle(WindowData* d, QString& title, QFont& font, int& room)
{
    FrameWindow* f = FrameOf(d);
    if (!f || !f->caption->isVisible() || !d->widget)
        return false;
    title = d->widget->windowTitle();
    font = d->widget->font();
    font.setBold(true);
    // As PaintCaption places the text: 4 pixels in, cut 6 before the buttons.
    room = std::max(0, f->caption->TitleRight() - 6);
    return true;
}

void SetPaintedTitleArea(CWnd& wnd, const RECT& area)
{
    CallOnUiThread([&] {
        if (WindowData* d = wnd.Data(); d && d->widget)
            d->widget->setProperty("ostrel_titulo_pintado",
                                   QRect(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1)));
    });
}

QRect PaintedTitleArea(WindowData* d)
{
    return d && d->widget ? d->widget->property("ostrel_titulo_pintado").toRect() : QRect();
}

QWidget* CaptionButton(WindowData* d, int slot)
{
    FrameWindow* f = FrameOf(d);
    if (!f || slot < 0 || slot >= static_cast<int>(f->caption->buttons.size()))
        return nullptr;
    return f->caption->buttons[static_cast<std::size_t>(slot)].button;
}

} // namespace ostrel::platform
