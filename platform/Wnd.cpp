// CWnd on Qt widgets: message dispatch through the message maps, painting
// through a per-window surface, timers, posted messages and the keyboard rules
// of dialogs.
#include "platform/Wnd.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>

#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {

QString ToQt(const char* cp1252)
{
    return cp1252 ? QString::fromStdString(Cp1252ToUtf8(cp1252)) : QString();
}

QString ToQt(const char* cp1252, int count)
{
    if (!cp1252)
        return {};
    if (count < 0)
        return ToQt(cp1252);
    return QString::fromStdString(Cp1252ToUtf8(std::string_view(cp1252, static_cast<std::size_t>(count))));
}

std::string FromQt(const QString& text)
{
    return Utf8ToCp1252(text.toStdString());
}

QString StripPrefix(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

WindowData::WindowData(QWidget* w) : QObject(w), widget(w)
{
    w->setProperty("ostrel_wd", QVariant::fromValue(static_cast<void*>(this)));
}

WindowData::~WindowData()
{
    for (CWnd* o : objects)
        o->m_hWnd = nullptr;
    objects.clear();
    receiver = nullptr;
    if (parent) {
        auto& c = parent->controls;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    standin.reset();
}

WindowData* WindowData::From(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (void* p = w->property("ostrel_wd").value<void*>())
            return static_cast<WindowData*>(p);
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

void WindowData::Bind(CWnd* object)
{
    if (std::find(objects.begin(), objects.end(), object) == objects.end())
        objects.push_back(object);
    object->m_hWnd = Handle();
    receiver = object;
}

void WindowData::Unbind(CWnd* object)
{
    objects.erase(std::remove(objects.begin(), objects.end(), object), objects.end());
    object->m_hWnd = nullptr;
    if (receiver == object)
        receiver = objects.empty() ? nullptr : objects.back();
}

namespace {

// The object handed out for a window no object is bound to is of the
// control's class, so that the casts callers make of GetDlgItem's answer
// (to CEdit*, CButton*, ...) name the object's real class.
std::unique_ptr<CWnd> NewObjectOfKind(Ctl kind)
{
    switch (kind) {
    case Ctl::Static:
    case Ctl::Picture:
    case Ctl::Frame:
        return std::make_unique<CStatic>();
    case Ctl::Edit:
        return std::make_unique<CEdit>();
    case Ctl::GroupBox:
    case Ctl::PushButton:
    case Ctl::DefPushButton:
    case Ctl::CheckBox:
    case Ctl::RadioButton:
        return std::make_unique<CButton>();
    case Ctl::BitmapButton:
        return std::make_unique<CBitmapButton>();
    case Ctl::ComboBox:
        return std::make_unique<CComboBox>();
    case Ctl::ListBox:
        return std::make_unique<CListBox>();
    case Ctl::ListView:
        return std::make_unique<CListCtrl>();
    case Ctl::TreeView:
        return std::make_unique<CTreeCtrl>();
    case Ctl::Progress:
        return std::make_unique<CProgressCtrl>();
    case Ctl::Custom:
        break;
    }
    return std::make_unique<CWnd>();
}

} // namespace

CWnd* WindowData::Object()
{
    if (receiver)
        return receiver;
    standin = NewObjectOfKind(kind);
    Bind(standin.get());
    return standin.get();
}

bool Dispatch(WindowData* d, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (!d)
        return true;
    CWnd* wnd = d->Object();
    const bool saved_default = d->default_requested;
    const UINT saved_message = d->current_message;
    const WPARAM saved_w = d->current_wparam;
    const LPARAM saved_l = d->current_lparam;
    d->default_requested = false;
    d->current_message = message;
    d->current_wparam = wParam;
    d->current_lparam = lParam;
    QPointer<WindowData> alive(d);
    ++d->dispatch_depth;
    LRESULT r = wnd->WindowProc(message, wParam, lParam);
    if (result)
        *result = r;
    if (!alive)
        return false;
    --d->dispatch_depth;
    const bool wants_default = d->default_requested;
    d->default_requested = saved_default;
    d->current_message = saved_message;
    d->current_wparam = saved_w;
    d->current_lparam = saved_l;
    return wants_default;
}

void NotifyParent(WindowData* d, UINT code)
{
    if (!d || !d->widget || d->programmatic)
        return;
    WindowData* parent = WindowData::From(d->widget->parentWidget());
    if (!parent)
        return;
    Dispatch(parent, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(d->id), code),
             reinterpret_cast<LPARAM>(d->Handle()));
}

LRESULT NotifyParent(WindowData* d, NMHDR* header)
{
    if (!d || !d->widget || d->programmatic)
        return 0;
    WindowData* parent = WindowData::From(d->widget->parentWidget());
    if (!parent)
        return 0;
    header->hwndFrom = d->Handle();
    header->idFrom = static_cast<UINT_PTR>(d->id);
    LRESULT result = 0;
    Dispatch(parent, WM_NOTIFY, static_cast<WPARAM>(d->id), reinterpret_cast<LPARAM>(header), &result);
    return result;
}

bool AskControlColor(WindowData* control, UINT kind, DcState& dc, COLORREF* background)
{
    QWidget* parent_widget = control->widget ? control->widget->parentWidget() : nullptr;
    WindowData* target = kind == CTLCOLOR_DLG ? control : WindowData::From(parent_widget);
    if (!target || !target->receiver)
        return false;
    CDC cdc;
    cdc.State().target = dc.target;
    CtlColorRequest request{control->Object(), kind};
    LRESULT r = 0;
    Dispatch(target, WM_CTLCOLOR_INTERNAL, reinterpret_cast<WPARAM>(&cdc), reinterpret_cast<LPARAM>(&request), &r);
    dc.text_color = cdc.State().text_color;
    dc.bk_color = cdc.State().bk_color;
    dc.bk_mode = cdc.State().bk_mode;
    auto* brush = reinterpret_cast<GdiObjectData*>(r);
    if (!brush || brush->kind != GdiObjectData::Kind::Brush || brush->style == BS_NULL)
        return false;
    *background = brush->color;
    return true;
}

WindowData* FindChild(WindowData* parent, int id)
{
    if (!parent)
        return nullptr;
    for (WindowData* c : parent->controls)
        if (c->id == id)
            return c;
    return nullptr;
}

QWidget* WidgetOf(const CWnd* wnd)
{
    WindowData* d = wnd ? WindowData::From(wnd->m_hWnd) : nullptr;
    return d ? d->widget.data() : nullptr;
}

void InvalidateAll(WindowData* d, bool erase)
{
    if (!d || !d->widget)
        return;
    d->invalid = QRegion(d->widget->rect());
    d->erase = d->erase || erase;
    d->widget->update();
}

namespace {

void EnsureSurface(WindowData* d)
{
    const QSize size = d->widget->size().expandedTo(QSize(1, 1));
    if (d->surface && d->surface->size() == size)
        return;
    auto image = std::make_shared<QImage>(size, QImage::Format_RGB32);
    image->fill(ToRgb(GetSysColor(COLOR_BTNFACE)));
    if (d->surface) {
        QPainter p(image.get());
        p.drawImage(0, 0, *d->surface);
    }
    d->surface = image;
    d->invalid = QRegion(d->widget->rect());
    d->erase = true;
}

COLORREF BackgroundOf(WindowData* d, DcState& dc)
{
    COLORREF color = GetSysColor(COLOR_BTNFACE);
    if (d->dialog)
        AskControlColor(d, CTLCOLOR_DLG, dc, &color);
    else if (d->kind == Ctl::Static || d->kind == Ctl::Picture || d->kind == Ctl::Frame)
        AskControlColor(d, CTLCOLOR_STATIC, dc, &color);
    else if (d->kind == Ctl::Custom)
        color = RGB(255, 255, 255);
    return color;
}


// What a static control shows when nobody paints it: its text, picture or frame.
void DefaultPaint(WindowData* d, const QRegion& region)
{
    if (d->kind != Ctl::Static && d->kind != Ctl::Picture && d->kind != Ctl::Frame)
        return;
    QPainter p(d->surface.get());
    p.setClipRegion(region);
    const QRect r = d->widget->rect();
    if (d->kind == Ctl::Picture) {
        if (d->bitmap && d->bitmap->image) {
            QPoint at(0, 0);
            if (d->style & SS_CENTERIMAGE)
                at = r.center() - d->bitmap->image->rect().center();
            p.drawImage(at, *d->bitmap->image);
        }
        return;
    }
    if (d->kind == Ctl::Frame) {
        if ((d->style & 0x1F) == SS_ETCHEDFRAME) {
            p.setPen(QColor(ToRgb(GetSysColor(COLOR_BTNSHADOW))));
            p.drawRect(r.adjusted(0, 0, -2, -2));
            p.setPen(Qt::white);
            p.drawRect(r.adjusted(1, 1, -1, -1));
        } else if ((d->style & 0x1F) == SS_BLACKRECT) {
            p.fillRect(r, Qt::black);
        } else {
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        return;
    }
    // The text itself is drawn at the screen's resolution over the surface.
    DcState dc;
    dc.target = d->surface;
    COLORREF bk = GetSysColor(COLOR_BTNFACE);
    AskControlColor(d, CTLCOLOR_STATIC, dc, &bk);
    d->draw_text = true;
    d->text_color = dc.text_color;
}

void DrawStaticText(WindowData* d, QPainter& p)
{
    const QRect r = d->widget->rect();
    p.setPen(QColor(ToRgb(d->text_color)));
    p.setFont(d->widget->font());
    int flags = Qt::AlignTop;
    switch (d->style & 0x3) {
    case SS_CENTER: flags |= Qt::AlignHCenter; break;
    case SS_RIGHT: flags |= Qt::AlignRight; break;
    default: flags |= Qt::AlignLeft; break;
    }
    if (d->style & SS_CENTERIMAGE)
        flags = (flags & ~Qt::AlignTop) | Qt::AlignVCenter;
    if ((d->style & 0x1F) != SS_LEFTNOWORDWRAP)
        flags |= Qt::TextWordWrap;
    QString text = d->widget->windowTitle();
    if (!(d->style & SS_NOPREFIX))
        text = StripPrefix(text);
    p.drawText(r, flags, text);
    if (d->style & SS_SUNKEN) {
        p.setPen(QColor(ToRgb(GetSysColor(COLOR_BTNSHADOW))));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

void PaintInvalid(WindowData* d)
{
    const QRegion region = d->invalid;
    const bool erase = d->erase;
    d->invalid = QRegion();
    d->erase = false;
    QPointer<WindowData> alive(d);
    if (erase) {
        CDC dc;
        dc.State().target = d->surface;
        dc.State().clip = region;
        dc.State().has_clip = true;
        if (Dispatch(d, WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0) && alive) {
            DcState colors;
            colors.target = d->surface;
            const COLORREF bk = BackgroundOf(d, colors);
            QPainter p(d->surface.get());
            p.setClipRegion(region);
            p.fillRect(d->surface->rect(), QColor(ToRgb(bk)));
        }
    }
    if (!alive)
        return;
    d->painting = region;
    d->draw_text = false;
    const bool wants_default = Dispatch(d, WM_PAINT, 0, 0);
    if (!alive)
        return;
    d->painting = QRegion();
    if (wants_default)
        DefaultPaint(d, region);
}

WPARAM MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    WPARAM f = 0;
    if (buttons & Qt::LeftButton) f |= MK_LBUTTON;
    if (buttons & Qt::RightButton) f |= MK_RBUTTON;
    if (mods & Qt::ShiftModifier) f |= MK_SHIFT;
    if (mods & Qt::ControlModifier) f |= MK_CONTROL;
    return f;
}

LPARAM PointParam(const QPointF& p)
{
    return MAKELPARAM(static_cast<unsigned>(static_cast<int>(p.x())), static_cast<unsigned>(static_cast<int>(p.y())));
}

// A window that paints itself: dialogs, static controls and custom windows.
class PaintedWidget : public QWidget {
public:
    PaintedWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Pointer moves arrive with or without a button held, as they do on the device.
        setMouseTracking(true);
    }

protected:
    WindowData* Data() const { return static_cast<WindowData*>(property("ostrel_wd").value<void*>()); }

    void paintEvent(QPaintEvent* e) override
    {
        WindowData* d = Data();
        if (!d)
            return;
        EnsureSurface(d);
        if (!d->invalid.isEmpty())
            PaintInvalid(d);
        if (!d->surface)
            return;
        QPainter p(this);
        p.setClipRegion(e->region());
        p.drawImage(0, 0, *d->surface);
        if (d->draw_text)
            DrawStaticText(d, p);
    }

    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        if (WindowData* d = Data()) {
            InvalidateAll(d, true);
            Dispatch(d, WM_SIZE, 0, MAKELPARAM(static_cast<unsigned>(width()), static_cast<unsigned>(height())));
        }
    }

    // Sends a mouse message; answers whether the default handling should run.
    bool Mouse(QMouseEvent* e, UINT message)
    {
        if (e->button() != Qt::NoButton && e->button() != Qt::LeftButton)
            return true;
        return Dispatch(Data(), message, MouseFlags(e->buttons(), e->modifiers()), PointParam(e->position()));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        QPointer<QWidget> alive(this);
        if (Mouse(e, WM_LBUTTONDOWN) && alive)
            QWidget::mousePressEvent(e);
        if (!alive)
            return;
        if (WindowData* d = Data(); d && (d->style & SS_NOTIFY) && d->kind == Ctl::Static)
            NotifyParent(d, STN_CLICKED);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QPointer<QWidget> alive(this);
        if (Mouse(e, WM_LBUTTONUP) && alive)
            QWidget::mouseReleaseEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        QPointer<QWidget> alive(this);
        if (Mouse(e, WM_MOUSEMOVE) && alive)
            QWidget::mouseMoveEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QPointer<QWidget> alive(this);
        if (Mouse(e, WM_LBUTTONDBLCLK) && alive)
            QWidget::mouseDoubleClickEvent(e);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        const UINT vk = VirtualKeyOf(e->key(), e->text());
        const LPARAM info = MAKELPARAM(1, e->isAutoRepeat() ? 0x4000u : 0u);
        QPointer<QWidget> alive(this);
        bool def = Dispatch(Data(), WM_KEYDOWN, vk, info);
        const std::string chars = FromQt(e->text());
        for (unsigned char c : chars)
            if (alive && (c >= 0x20 || c == '\b' || c == '\r'))
                def = Dispatch(Data(), WM_CHAR, c, info) && def;
        if (def && alive)
            QWidget::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        QPointer<QWidget> alive(this);
        if (Dispatch(Data(), WM_KEYUP, VirtualKeyOf(e->key(), e->text()), MAKELPARAM(1, 0xC000u)) && alive)
            QWidget::keyReleaseEvent(e);
    }
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        Dispatch(Data(), WM_SHOWWINDOW, TRUE, 0);
    }
    void hideEvent(QHideEvent* e) override
    {
        QWidget::hideEvent(e);
        Dispatch(Data(), WM_SHOWWINDOW, FALSE, 0);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QWidget::focusInEvent(e);
        Dispatch(Data(), WM_SETFOCUS, 0, 0);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QWidget::focusOutEvent(e);
        Dispatch(Data(), WM_KILLFOCUS, 0, 0);
    }
    void closeEvent(QCloseEvent* e) override
    {
        // A dialog closes through EndDialog only; the close box means Cancel.
        e->ignore();
        Dispatch(Data(), WM_CLOSE, 0, 0);
    }
};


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
        close_->setStyleSheet("QToolButton { color: white; font-weight: bold; border: none; }"
                              "QToolButton:pressed { background: #003a75; }");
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
        for (const Button& b : buttons) {
            right -= b.right_margin;
            b.button->setGeometry(right - (h - 2) + 1, 2, h - 4, h - 4);
            right -= h - 2;
        }
        title_right_ = right;
        update();
    }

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
        drag_ = e->globalPosition().toPoint() - window()->pos();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (e->buttons() & Qt::LeftButton)
            window()->move(e->globalPosition().toPoint() - drag_);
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

protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        if (WindowData* d = caption->Client())
            Dispatch(d, WM_CLOSE, 0, 0);
    }
};

FrameWindow* FrameOf(WindowData* d)
{
    return d && d->dialog && d->widget ? dynamic_cast<FrameWindow*>(d->widget->window()) : nullptr;
}

// The dialog keyboard rules and PreTranslateMessage, for every window of ours.
class DialogKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress &&
            type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isVisible())
            return false;
        // An event that a child ignored travels to its parents: look at it once.
        if (event == last_event_ && type == last_type_)
            return false;
        last_event_ = event;
        last_type_ = type;
        WindowData* target = WindowData::From(widget);
        if (!target)
            return false;
        MSG msg;
        msg.hwnd = target->Handle();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(event);
            msg.message = type == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP;
            msg.wParam = VirtualKeyOf(k->key(), k->text());
            msg.lParam = MAKELPARAM(1, type == QEvent::KeyPress ? 0u : 0xC000u);
        } else {
            auto* m = static_cast<QMouseEvent*>(event);
            if (type != QEvent::MouseMove && m->button() != Qt::LeftButton)
                return false;
            msg.message = type == QEvent::MouseButtonPress ? WM_LBUTTONDOWN
                          : type == QEvent::MouseButtonRelease ? WM_LBUTTONUP
                                                                : WM_MOUSEMOVE;
            msg.wParam = MouseFlags(m->buttons(), m->modifiers());
            QWidget* wd = target->widget;
            msg.lParam = PointParam(wd->mapFromGlobal(m->globalPosition()));
        }
        QPointer<QWidget> alive(widget);
        for (WindowData* d = target; d && d->widget; d = WindowData::From(d->widget->parentWidget())) {
            CWnd* wnd = d->Object();
            if (wnd->PreTranslateMessage(&msg))
                return true;
            if (!alive)
                return true;
            if (d->dialog || d->widget->isWindow())
                break;
        }
        if (type == QEvent::KeyPress)
            return DialogKeys(widget, static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    // Enter presses the focused button or the default one, Escape cancels.
    static bool DialogKeys(QWidget* widget, QKeyEvent* k)
    {
        WindowData* dlg = DialogOf(widget);
        if (!dlg)
            return false;
        if (k->key() == Qt::Key_Escape) {
            if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->view()->isVisible())
                return false;
            Dispatch(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return true;
        }
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && qobject_cast<QPushButton*>(widget)) {
            button->click();
            return true;
        }
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
            WindowData* e = WindowData::From(edit);
            if (e && (e->style & ES_WANTRETURN))
                return false;
        }
        int id = dlg->dialog->def_id ? dlg->dialog->def_id : IDOK;
        if (WindowData* b = FindChild(dlg, id); b && b->widget && !b->widget->isEnabled())
            return true;
        Dispatch(dlg, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED), 0);
        return true;
    }

    QEvent* last_event_ = nullptr;
    QEvent::Type last_type_ = QEvent::None;
};

CWnd* FocusedObject()
{
    QWidget* w = QApplication::focusWidget();
    WindowData* d = WindowData::From(w);
    return d ? d->Object() : nullptr;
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

int ExecInCaptionFrame(QDialog& dialog, const QString& title, QWidget* owner)
{
    QFrame frame(owner, Qt::Dialog | Qt::FramelessWindowHint);
    frame.setFrameStyle(QFrame::Box | QFrame::Plain);
    frame.setWindowTitle(title);
    frame.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(1, 0, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(new CaptionStrip(title, &frame));
    QWidget* before = dialog.parentWidget();
    dialog.setParent(&frame, Qt::Widget);
    layout->addWidget(&dialog);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    frame.adjustSize();
    const QRect around = owner ? owner->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    frame.move(around.center() - frame.rect().center());
    frame.show();
    dialog.show();
    loop.exec();
    layout->removeWidget(&dialog);
    dialog.setParent(before, Qt::Dialog);
    return dialog.result();
}

void InstallDialogKeyFilter(QApplication* app)
{
    app->installEventFilter(new DialogKeyFilter(app));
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
    f->setFixedSize(d->widget->width(), d->widget->height() + h);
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
            // The small picture keeps its pixels on a scaled desktop: besides
            // its own size it comes enlarged pixel by pixel, so the window's
            // scale never blurs it.
            const QPixmap picture = QPixmap::fromImage(*data->image);
            QIcon icon(picture);
            const int scale = WindowScale();
            if (scale > 1) {
                QPixmap enlarged =
                    picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                enlarged.setDevicePixelRatio(scale);
                icon.addPixmap(enlarged);
            }
            b->setIcon(icon);
            b->setIconSize(picture.size());
        }
        QPointer<WindowData> target = wnd.Data();
        QObject::connect(b, &QToolButton::clicked, b, [target, command, b] {
            if (!target)
                return;
            const QPoint at = b->mapToGlobal(b->rect().center());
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

QWidget* CaptionButton(WindowData* d, int slot)
{
    FrameWindow* f = FrameOf(d);
    if (!f || slot < 0 || slot >= static_cast<int>(f->caption->buttons.size()))
        return nullptr;
    return f->caption->buttons[static_cast<std::size_t>(slot)].button;
}

WindowData* DialogOf(QWidget* w)
{
    for (WindowData* d = WindowData::From(w); d && d->widget; d = WindowData::From(d->widget->parentWidget()))
        if (d->dialog)
            return d;
    return nullptr;
}

QWidget* CreatePaintedWindow(QWidget* parent, Ctl kind)
{
    Qt::WindowFlags flags;
    if (!parent)
        flags = Qt::Window;
    auto* w = new PaintedWidget(parent, flags);
    auto* d = new WindowData(w);
    d->kind = kind;
    d->painted = true;
    return w;
}

void RepaintNow(WindowData* d)
{
    if (!d || !d->widget || !d->widget->isVisible())
        return;
    // Paint what is invalid now, without waiting for the window system to
    // expose the window, then let it show the surfaces.
    if (d->painted) {
        EnsureSurface(d);
        if (!d->invalid.isEmpty())
            PaintInvalid(d);
    }
    for (WindowData* c : std::vector<WindowData*>(d->controls))
        RepaintNow(c);
    if (d->widget)
        d->widget->update();
}

UINT VirtualKeyOf(int key, const QString& text)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<UINT>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<UINT>('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Period: return VK_DECIMAL;
    case Qt::Key_Slash: return VK_DIVIDE;
    default: break;
    }
    if (!text.isEmpty()) {
        const std::string c = FromQt(text.left(1).toUpper());
        return static_cast<unsigned char>(c[0]);
    }
    return 0;
}

int QtKeyOf(UINT vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + static_cast<int>(vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + static_cast<int>(vk - '0');
    if (vk >= VK_F1 && vk < VK_F1 + 24)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    default: return 0;
    }
}

} // namespace ostrel::platform

using namespace ostrel::platform;

namespace {
QRect ScreenRectImpl();
QRect ScreenRect()
{
    return ScreenRectImpl();
}
} // namespace

CWnd::CWnd() = default;

// Markers compared by address; they stand for no window.
const CWnd CWnd::wndTop;
const CWnd CWnd::wndTopMost;

int GetSystemMetrics(int index)
{
    const QRect s = CallOnUiThread([] { return ScreenRect(); });
    switch (index) {
    case SM_CXSCREEN: return s.width();
    case SM_CYSCREEN: return s.height();
    default: return 0;
    }
}

CWnd::~CWnd()
{
    WindowData* d = Data();
    if (!d)
        return;
    if (d->owns_widget && d->receiver == this && IsUiThread()) {
        d->Unbind(this);
        delete d->widget.data();
        return;
    }
    d->Unbind(this);
}

WindowData* CWnd::Data() const
{
    return WindowData::From(m_hWnd);
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    WindowData* d = WindowData::From(hwnd);
    return d ? d->Object() : nullptr;
}

const MessageMap* CWnd::GetThisMessageMap()
{
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

const MessageMap* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

const MessageMapEntry* CWnd::FindHandler(UINT message, UINT code, UINT id) const
{
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* e = map->entries; e->handler; ++e) {
            if (e->message != message)
                continue;
            if (message == WM_COMMAND || message == WM_NOTIFY) {
                if (e->code == code && id >= e->id_first && id <= e->id_last)
                    return e;
            } else {
                return e;
            }
        }
    }
    return nullptr;
}

bool CWnd::DispatchToMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    UINT code = 0, id = 0;
    if (message == WM_COMMAND) {
        code = HIWORD(wParam);
        id = LOWORD(wParam);
    } else if (message == WM_NOTIFY) {
        auto* h = reinterpret_cast<NMHDR*>(lParam);
        code = h->code;
        id = static_cast<UINT>(h->idFrom);
    }
    const MessageMapEntry* e = FindHandler(message, code, id);
    if (!e)
        return false;
    *result = e->handler(this, wParam, lParam);
    return true;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam))
            return 0;
        return DefWindowProc(message, wParam, lParam);
    }
    if (message == WM_NOTIFY) {
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result))
            return result;
        return DefWindowProc(message, wParam, lParam);
    }
    LRESULT result = 0;
    if (DispatchToMap(message, wParam, lParam, &result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    return DispatchToMap(WM_COMMAND, wParam, lParam, &result) ? TRUE : FALSE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT r = 0;
    if (!DispatchToMap(WM_NOTIFY, wParam, lParam, &r))
        return FALSE;
    if (result)
        *result = r;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowData* d = Data();
    if (!d)
        return 0;
    if (message == d->current_message && wParam == d->current_wparam && lParam == d->current_lparam)
        d->default_requested = true;
    switch (message) {
    case WM_SETTEXT:
        SetWindowText(reinterpret_cast<const char*>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return GetWindowText(reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
        return GetWindowTextLength();
    case WM_CLOSE:
        if (d->dialog)
            Dispatch(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    case WM_NEXTDLGCTL: {
        if (lParam) {
            if (CWnd* w = FromHandle(reinterpret_cast<HWND>(wParam)))
                w->SetFocus();
        } else if (auto* dlg = dynamic_cast<CDialog*>(this)) {
            wParam ? dlg->PrevDlgCtrl() : dlg->NextDlgCtrl();
        }
        return 0;
    }
    case BM_CLICK:
        if (auto* b = qobject_cast<QAbstractButton*>(d->widget.data()))
            b->click();
        return 0;
    case BM_GETCHECK: return static_cast<CButton*>(this)->GetCheck();
    case BM_SETCHECK: static_cast<CButton*>(this)->SetCheck(static_cast<int>(wParam)); return 0;
    case EM_REPLACESEL:
        static_cast<CEdit*>(this)->ReplaceSel(reinterpret_cast<const char*>(lParam), static_cast<BOOL>(wParam));
        return 0;
    case EM_SETSEL: static_cast<CEdit*>(this)->SetSel(static_cast<int>(wParam), static_cast<int>(lParam)); return 0;
    case EM_GETSEL: return static_cast<CEdit*>(this)->GetSel();
    case EM_LIMITTEXT: static_cast<CEdit*>(this)->SetLimitText(static_cast<UINT>(wParam)); return 0;
    case EM_SETREADONLY: static_cast<CEdit*>(this)->SetReadOnly(static_cast<BOOL>(wParam)); return TRUE;
    case CB_GETCOUNT: return static_cast<CComboBox*>(this)->GetCount();
    case CB_GETCURSEL: return static_cast<CComboBox*>(this)->GetCurSel();
    case CB_SETCURSEL: return static_cast<CComboBox*>(this)->SetCurSel(static_cast<int>(wParam));
    case CB_SHOWDROPDOWN: static_cast<CComboBox*>(this)->ShowDropDown(static_cast<BOOL>(wParam)); return TRUE;
    case LB_GETCOUNT: return static_cast<CListBox*>(this)->GetCount();
    case LB_GETCURSEL: return static_cast<CListBox*>(this)->GetCurSel();
    case LB_SETCURSEL: return static_cast<CListBox*>(this)->SetCurSel(static_cast<int>(wParam));
    default:
        return 0;
    }
}

LRESULT CWnd::Default()
{
    WindowData* d = Data();
    if (!d)
        return 0;
    return DefWindowProc(d->current_message, d->current_wparam, d->current_lparam);
}

void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { Default(); return nullptr; }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnSettingChange(UINT, const char*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

void CWnd::DoDataExchange(CDataExchange*) {}
void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}

namespace {
Ctl KindOfClass(const char* class_name, DWORD style)
{
    const QString c = QString::fromLatin1(class_name ? class_name : "").toUpper();
    if (c == "BUTTON") {
        switch (style & BS_TYPEMASK) {
        case BS_DEFPUSHBUTTON: return Ctl::DefPushButton;
        case BS_CHECKBOX: case BS_AUTOCHECKBOX: return Ctl::CheckBox;
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return Ctl::RadioButton;
        case BS_GROUPBOX: return Ctl::GroupBox;
        case BS_OWNERDRAW: return Ctl::BitmapButton;
        default: return Ctl::PushButton;
        }
    }
    if (c == "EDIT") return Ctl::Edit;
    if (c == "STATIC") {
        switch (style & 0x1F) {
        case SS_BITMAP: return Ctl::Picture;
        case SS_BLACKFRAME: case SS_ETCHEDFRAME: case SS_BLACKRECT: return Ctl::Frame;
        default: return Ctl::Static;
        }
    }
    if (c == "COMBOBOX") return Ctl::ComboBox;
    if (c == "LISTBOX") return Ctl::ListBox;
    if (c == "SYSLISTVIEW32") return Ctl::ListView;
    if (c == "SYSTREEVIEW32") return Ctl::TreeView;
    if (c == "MSCTLS_PROGRESS32") return Ctl::Progress;
    return Ctl::Custom;
}
} // namespace

BOOL CWnd::Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id)
{
    if (!IsUiThread())
        return CallOnUiThread([&] { return Create(class_name, window_name, style, rect, parent, id); });
    QWidget* parent_widget = WidgetOf(parent);
    const Ctl kind = KindOfClass(class_name, style);
    const CRect r(rect);
    QWidget* w = nullptr;
    if (parent_widget && (style & WS_CHILD || !(style & WS_POPUP))) {
        w = CreateControl(kind, style, ToQt(window_name), parent_widget, QRect(r.left, r.top, r.Width(), r.Height()),
                          static_cast<int>(id), !(style & WS_VISIBLE));
    } else {
        w = CreatePaintedWindow(nullptr, Ctl::Custom);
        w->setWindowTitle(ToQt(window_name));
        w->setGeometry(r.left, r.top, std::max(1, r.Width()), std::max(1, r.Height()));
        if (!(style & WS_CAPTION))
            w->setWindowFlag(Qt::FramelessWindowHint);
        if (style & WS_VISIBLE)
            w->show();
    }
    WindowData* d = WindowData::From(w);
    d->owns_widget = true;
    d->style = style;
    d->Bind(this);
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!IsUiThread())
        return CallOnUiThread([this] { return DestroyWindow(); });
    WindowData* d = Data();
    if (!d || !d->widget)
        return FALSE;
    QPointer<WindowData> alive(d);
    std::function<void(WindowData*)> destroy_children = [&](WindowData* w) {
        Dispatch(w, WM_DESTROY, 0, 0);
        auto controls = w->controls;
        for (WindowData* c : controls)
            destroy_children(c);
    };
    destroy_children(d);
    if (!alive)
        return TRUE;
    QWidget* widget = Outer(d);
    widget->hide();
    CWnd* self = this;
    if (d->dispatch_depth > 0) {
        for (CWnd* o : std::vector<CWnd*>(d->objects))
            d->Unbind(o);
        widget->deleteLater();
    } else {
        delete widget;
    }
    self->PostNcDestroy();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    if (!IsUiThread())
        return CallOnUiThread([&] { return SubclassDlgItem(id, parent); });
    WindowData* d = FindChild(parent ? parent->Data() : nullptr, static_cast<int>(id));
    if (!d)
        return FALSE;
    return SubclassWindow(d->Handle());
}

BOOL CWnd::SubclassWindow(HWND hwnd)
{
    WindowData* d = WindowData::From(hwnd);
    if (!d)
        return FALSE;
    if (d->receiver == this)
        return TRUE;
    d->Bind(this);
    PreSubclassWindow();
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    HWND h = m_hWnd;
    if (WindowData* d = Data())
        d->Unbind(this);
    return h;
}

void CWnd::SetWindowText(const char* text)
{
    const std::string t = text ? text : "";
    auto apply = [t](WindowData* d) {
        if (!d || !d->widget)
            return;
        const QString q = QString::fromStdString(Cp1252ToUtf8(t));
        QWidget* w = d->widget;
        d->programmatic = false;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(q);
        } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
            QString multi = q;
            multi.replace("\r\n", "\n");
            pe->setPlainText(multi);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(q);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->isEditable())
                c->setEditText(q);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(q);
        } else {
            w->setWindowTitle(q);
            if (d->dialog)
                LayoutFrame(d);
            else if (d->painted && !w->isWindow())
                InvalidateAll(d, true);
        }
    };
    if (!IsUiThread()) {
        QPointer<WindowData> d = Data();
        PostToUiThread([d, apply] { apply(d.data()); });
        return;
    }
    apply(Data());
}

namespace {
QString TextOf(WindowData* d)
{
    if (!d || !d->widget)
        return {};
    QWidget* w = d->widget;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
        return pe->toPlainText().replace("\n", "\r\n");
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return w->windowTitle();
}
} // namespace

int CWnd::GetWindowText(char* buffer, int size) const
{
    if (!buffer || size <= 0)
        return 0;
    const std::string t = CallOnUiThread([this] { return FromQt(TextOf(Data())); });
    const int n = std::min(static_cast<int>(t.size()), size - 1);
    std::memcpy(buffer, t.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

void CWnd::GetWindowText(CString& text) const
{
    text = CallOnUiThread([this] { return FromQt(TextOf(Data())); });
}

int CWnd::GetWindowTextLength() const
{
    return CallOnUiThread([this] { return static_cast<int>(FromQt(TextOf(Data())).size()); });
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return CallOnUiThread([this, id]() -> CWnd* {
        WindowData* c = FindChild(Data(), id);
        return c ? c->Object() : nullptr;
    });
}

int CWnd::GetDlgCtrlID() const
{
    WindowData* d = Data();
    return d ? d->id : 0;
}

void CWnd::SetDlgItemText(int id, const char* text)
{
    if (!IsUiThread()) {
        const std::string t = text ? text : "";
        QPointer<WindowData> d = Data();
        PostToUiThread([d, id, t] {
            if (WindowData* c = FindChild(d.data(), id))
                c->Object()->SetWindowText(t.c_str());
        });
        return;
    }
    if (CWnd* c = GetDlgItem(id))
        c->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, char* buffer, int size) const
{
    CWnd* c = GetDlgItem(id);
    if (!c) {
        if (buffer && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    return c->GetWindowText(buffer, size);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    CWnd* c = GetDlgItem(id);
    if (!c) {
        text.Empty();
        return 0;
    }
    c->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL is_signed)
{
    char buffer[32];
    if (is_signed)
        std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(value));
    else
        std::snprintf(buffer, sizeof buffer, "%u", value);
    SetDlgItemText(id, buffer);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL is_signed) const
{
    CString text;
    GetDlgItemText(id, text);
    text.Trim();
    char* end = nullptr;
    const long long v = is_signed ? std::strtoll(text, &end, 10) : static_cast<long long>(std::strtoull(text, &end, 10));
    const bool ok = !text.IsEmpty() && end && *end == '\0';
    if (translated)
        *translated = ok;
    return ok ? static_cast<UINT>(v) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    if (CWnd* c = GetDlgItem(id))
        static_cast<CButton*>(c)->SetCheck(static_cast<int>(check));
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    CWnd* c = GetDlgItem(id);
    return c ? static_cast<UINT>(static_cast<CButton*>(c)->GetCheck()) : 0;
}

void CWnd::CheckRadioButton(int first_id, int last_id, int check_id)
{
    for (int id = first_id; id <= last_id; ++id)
        if (CWnd* c = GetDlgItem(id))
            static_cast<CButton*>(c)->SetCheck(id == check_id ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int first_id, int last_id) const
{
    for (int id = first_id; id <= last_id; ++id)
        if (IsDlgButtonChecked(id))
            return id;
    return 0;
}

BOOL CWnd::ShowWindow(int command)
{
    auto apply = [command](WindowData* d) -> BOOL {
        QWidget* w = Outer(d);
        if (!w)
            return FALSE;
        const BOOL was = w->isVisible();
        if (command == SW_HIDE) {
            w->hide();
        } else {
            w->show();
            if (w->isWindow() && command != SW_SHOWNA) {
                if (QGuiApplication::platformName() != "offscreen")
                    w->raise();
                w->activateWindow();
            }
        }
        return was;
    };
    if (!IsUiThread()) {
        QPointer<WindowData> d = Data();
        PostToUiThread([d, apply] { apply(d.data()); });
        return TRUE;
    }
    return apply(Data());
}

BOOL CWnd::IsWindowVisible() const
{
    return CallOnUiThread([this] {
        WindowData* d = Data();
        return d && d->widget && d->widget->isVisible() ? TRUE : FALSE;
    });
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    auto apply = [enable](WindowData* d) -> BOOL {
        if (!d || !d->widget)
            return FALSE;
        const BOOL was_disabled = !d->widget->isEnabled();
        d->widget->setEnabled(enable != FALSE);
        if (enable)
            d->style &= ~WS_DISABLED;
        else
            d->style |= WS_DISABLED;
        return was_disabled;
    };
    if (!IsUiThread()) {
        QPointer<WindowData> d = Data();
        PostToUiThread([d, apply] { apply(d.data()); });
        return FALSE;
    }
    return apply(Data());
}

BOOL CWnd::IsWindowEnabled() const
{
    return CallOnUiThread([this] {
        WindowData* d = Data();
        return d && d->widget && d->widget->isEnabled() ? TRUE : FALSE;
    });
}

BOOL CWnd::IsWindow() const
{
    return CallOnUiThread([this] {
        WindowData* d = Data();
        return d && d->widget ? TRUE : FALSE;
    });
}

CWnd* CWnd::SetFocus()
{
    return CallOnUiThread([this]() -> CWnd* {
        CWnd* old = FocusedObject();
        if (WindowData* d = Data(); d && d->widget) {
            QWidget* w = d->widget;
            if (!w->window()->isActiveWindow())
                w->window()->activateWindow();
            w->setFocus(Qt::OtherFocusReason);
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->selectAll();
        }
        return old;
    });
}

CWnd* CWnd::GetFocus()
{
    return CallOnUiThread([] { return FocusedObject(); });
}

CWnd* CWnd::GetParent() const
{
    return CallOnUiThread([this]() -> CWnd* {
        WindowData* d = Data();
        if (!d || !d->widget)
            return nullptr;
        WindowData* p = WindowData::From(d->widget->parentWidget());
        return p ? p->Object() : nullptr;
    });
}

CWnd* CWnd::GetTopLevelParent() const
{
    return CallOnUiThread([this]() -> CWnd* {
        WindowData* d = Data();
        if (!d || !d->widget)
            return nullptr;
        WindowData* t = DialogOf(d->widget);
        if (!t)
            t = WindowData::From(d->widget->window());
        return t ? t->Object() : nullptr;
    });
}

CWnd* CWnd::GetDesktopWindow()
{
    static CWnd desktop;
    return &desktop;
}

namespace {
QPointer<WindowData> capture_window;
}

CWnd* CWnd::SetCapture()
{
    if (WindowData* d = Data(); d && d->widget)
        d->widget->grabMouse();
    WindowData* old = capture_window.data();
    capture_window = Data();
    return old ? old->Object() : nullptr;
}

BOOL CWnd::ReleaseCapture()
{
    if (WindowData* d = capture_window.data(); d && d->widget)
        d->widget->releaseMouse();
    capture_window = nullptr;
    return TRUE;
}

namespace {
QRect ScreenRectImpl()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 240, 320);
}
} // namespace

void CWnd::GetClientRect(RECT* rect) const
{
    if (!rect)
        return;
    *rect = CallOnUiThread([this]() -> RECT {
        WindowData* d = Data();
        if (this == GetDesktopWindow()) {
            const QRect s = ScreenRect();
            return CRect(0, 0, s.width(), s.height());
        }
        if (!d || !d->widget)
            return CRect();
        return CRect(0, 0, d->widget->width(), d->widget->height());
    });
}

void CWnd::GetWindowRect(RECT* rect) const
{
    if (!rect)
        return;
    *rect = CallOnUiThread([this]() -> RECT {
        if (this == GetDesktopWindow()) {
            const QRect s = ScreenRect();
            return CRect(s.left(), s.top(), s.right() + 1, s.bottom() + 1);
        }
        WindowData* d = Data();
        if (!d || !d->widget)
            return CRect();
        QWidget* w = Outer(d);
        const QRect g = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        return CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
    });
}

void CWnd::ClientToScreen(POINT* point) const
{
    if (!point)
        return;
    CallOnUiThread([&] {
        if (WindowData* d = Data(); d && d->widget) {
            const QPoint g = d->widget->mapToGlobal(QPoint(point->x, point->y));
            point->x = g.x();
            point->y = g.y();
        }
    });
}

void CWnd::ClientToScreen(RECT* rect) const
{
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    ClientToScreen(&a);
    ClientToScreen(&b);
    *rect = CRect(a.x, a.y, b.x, b.y);
}

void CWnd::ScreenToClient(POINT* point) const
{
    if (!point)
        return;
    CallOnUiThread([&] {
        if (WindowData* d = Data(); d && d->widget) {
            const QPoint c = d->widget->mapFromGlobal(QPoint(point->x, point->y));
            point->x = c.x();
            point->y = c.y();
        }
    });
}

void CWnd::ScreenToClient(RECT* rect) const
{
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    ScreenToClient(&a);
    ScreenToClient(&b);
    *rect = CRect(a.x, a.y, b.x, b.y);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL)
{
    CallOnUiThread([=, this] {
        const QPoint at(x, y);
        const QSize size(width, height);
        SetOuterGeometry(Data(), &at, &size);
    });
}

void CWnd::MoveWindow(const RECT* rect, BOOL repaint)
{
    const CRect r(*rect);
    MoveWindow(r.left, r.top, r.Width(), r.Height(), repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insert_after, int x, int y, int cx, int cy, UINT flags)
{
    return CallOnUiThread([=, this]() -> BOOL {
        WindowData* d = Data();
        if (!d || !d->widget)
            return FALSE;
        QWidget* w = Outer(d);
        const QPoint at(x, y);
        const QSize size(cx, cy);
        SetOuterGeometry(d, (flags & SWP_NOMOVE) ? nullptr : &at, (flags & SWP_NOSIZE) ? nullptr : &size);
        if (!(flags & SWP_NOZORDER) && (insert_after == nullptr || insert_after == &wndTop || insert_after == &wndTopMost) &&
            QGuiApplication::platformName() != "offscreen")
            w->raise();
        if (flags & SWP_SHOWWINDOW)
            w->show();
        if (flags & SWP_HIDEWINDOW)
            w->hide();
        return TRUE;
    });
}

void CWnd::CenterWindow(CWnd* alternate_owner)
{
    CallOnUiThread([=, this] {
        WindowData* d = Data();
        QWidget* w = Outer(d);
        if (!w)
            return;
        QRect area = ScreenRect();
        if (alternate_owner && alternate_owner != GetDesktopWindow()) {
            if (QWidget* o = Outer(alternate_owner->Data()))
                area = QRect(o->mapToGlobal(QPoint(0, 0)), o->size());
        }
        const QSize size = w->isWindow() ? w->frameGeometry().size() : w->size();
        QPoint at = area.center() - QPoint(size.width() / 2, size.height() / 2);
        if (w->isWindow())
            at.setY(std::max(at.y(), area.top()));
        else
            at = w->parentWidget()->mapFromGlobal(at);
        w->move(at);
    });
}

void CWnd::BringWindowToTop()
{
    CallOnUiThread([this] {
        if (QWidget* w = Outer(Data())) {
            w->raise();
            w->activateWindow();
        }
    });
}

DWORD CWnd::GetStyle() const
{
    return CallOnUiThread([this]() -> DWORD {
        WindowData* d = Data();
        if (!d || !d->widget)
            return 0;
        DWORD s = d->style & ~(WS_VISIBLE | WS_DISABLED);
        if (!d->widget->isHidden())
            s |= WS_VISIBLE;
        if (!d->widget->isEnabled())
            s |= WS_DISABLED;
        if (auto* e = qobject_cast<QLineEdit*>(d->widget.data()); e && e->isReadOnly())
            s |= ES_READONLY;
        return s;
    });
}

DWORD CWnd::GetExStyle() const
{
    WindowData* d = Data();
    return d ? d->ex_style : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    return CallOnUiThread([=, this]() -> BOOL {
        WindowData* d = Data();
        if (!d || !d->widget)
            return FALSE;
        d->style = (d->style & ~remove) | add;
        QWidget* w = d->widget;
        if (d->dialog)
            LayoutFrame(d);
        if (auto* e = qobject_cast<QLineEdit*>(w); e && ((remove | add) & ES_READONLY))
            e->setReadOnly(d->style & ES_READONLY);
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && d->kind == Ctl::ListView && ((remove | add) & LVS_SINGLESEL))
            v->setSelectionMode((d->style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                           : QAbstractItemView::ExtendedSelection);
        if (d->painted)
            InvalidateAll(d, true);
        return TRUE;
    });
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT)
{
    WindowData* d = Data();
    if (!d)
        return FALSE;
    d->ex_style = (d->ex_style & ~remove) | add;
    return TRUE;
}

void CWnd::Invalidate(BOOL erase)
{
    InvalidateRect(nullptr, erase);
}

void CWnd::InvalidateRect(const RECT* rect, BOOL erase)
{
    const bool whole = rect == nullptr;
    const CRect r = rect ? CRect(*rect) : CRect();
    auto apply = [whole, r, erase](WindowData* d) {
        if (!d || !d->widget)
            return;
        const QRegion region = whole ? QRegion(d->widget->rect()) : QRegion(r.left, r.top, r.Width(), r.Height());
        if (d->painted) {
            d->invalid += region;
            d->erase = d->erase || erase;
        }
        d->widget->update(region);
    };
    if (!IsUiThread()) {
        QPointer<WindowData> d = Data();
        PostToUiThread([d, apply] { apply(d.data()); });
        return;
    }
    apply(Data());
}

void CWnd::ValidateRect(const RECT* rect)
{
    CallOnUiThread([=, this] {
        if (WindowData* d = Data()) {
            if (!rect)
                d->invalid = QRegion();
            else
                d->invalid -= QRegion(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
        }
    });
}

void CWnd::UpdateWindow()
{
    CallOnUiThread([this] {
        RepaintNow(Data());
    });
}

BOOL CWnd::RedrawWindow(const RECT* rect, CRgn*, UINT flags)
{
    if (flags & RDW_INVALIDATE)
        InvalidateRect(rect, (flags & RDW_ERASE) != 0);
    if (flags & RDW_UPDATENOW)
        UpdateWindow();
    return TRUE;
}

void CWnd::SetFont(CFont* font, BOOL)
{
    CallOnUiThread([=, this] {
        WindowData* d = Data();
        if (!d || !d->widget || !font || !font->Data())
            return;
        d->font = font;
        d->widget->setFont(FontFromLogFont(font->Data()->logfont));
        if (d->painted)
            InvalidateAll(d, true);
    });
}

CFont* CWnd::GetFont() const
{
    WindowData* d = Data();
    return d ? d->font : nullptr;
}

CDC* CWnd::GetDC()
{
    return new CClientDC(this);
}

int CWnd::ReleaseDC(CDC* dc)
{
    delete dc;
    return 1;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse_ms, void*)
{
    auto apply = [id, elapse_ms](WindowData* d) {
        if (!d)
            return;
        QTimer*& t = d->timers[id];
        if (!t) {
            t = new QTimer(d);
            QPointer<WindowData> alive(d);
            QObject::connect(t, &QTimer::timeout, d, [alive, id] {
                if (alive)
                    Dispatch(alive.data(), WM_TIMER, id, 0);
            });
        }
        t->start(static_cast<int>(std::max<UINT>(elapse_ms, 1)));
    };
    if (!Data())
        return 0;
    if (!IsUiThread()) {
        QPointer<WindowData> d = Data();
        PostToUiThread([d, apply] { apply(d.data()); });
        return id;
    }
    apply(Data());
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    return CallOnUiThread([=, this]() -> BOOL {
        WindowData* d = Data();
        if (!d)
            return FALSE;
        auto it = d->timers.find(id);
        if (it == d->timers.end())
            return FALSE;
        it->second->stop();
        it->second->deleteLater();
        d->timers.erase(it);
        return TRUE;
    });
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    QPointer<WindowData> d = Data();
    if (!d)
        return FALSE;
    PostToUiThread([d, message, wParam, lParam] {
        if (d)
            Dispatch(d.data(), message, wParam, lParam);
    });
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallOnUiThread([=, this]() -> LRESULT {
        LRESULT r = 0;
        if (WindowData* d = Data())
            Dispatch(d, message, wParam, lParam, &r);
        return r;
    });
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* c = GetDlgItem(id);
    return c ? c->SendMessage(message, wParam, lParam) : 0;
}
