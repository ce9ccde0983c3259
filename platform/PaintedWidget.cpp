// The window that paints itself (dialogs, static controls, custom windows):
// painting through a per-window surface, and its mouse and key messages.
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

#include "platform/qt/Internal.h"

namespace ostrel::platform {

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

} // namespace

namespace {

// One paragraph of WrapStaticText.
QString WrapParagraph(QString rest, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    while (metrics.horizontalAdvance(rest) > width) {
        int last = -1;       // the last run of blanks the line can end before
        int lastDouble = -1; // the same, a run of two or more
        for (int i = 1; i < rest.size(); ++i) {
            if (rest[i] != ' ' || rest[i - 1] == ' ')
                continue;
            if (metrics.horizontalAdvance(rest.left(i)) > width)
                break;
            // "V= 99.712": a name and the value padded after its '=' stay
            // on one line.
            if (rest[i - 1] == '=')
                continue;
            last = i;
            if (i + 1 < rest.size() && rest[i + 1] == ' ')
                lastDouble = i;
        }
        // A first word wider than the line goes alone, for Qt to break.
        const int cut = last < 0 ? rest.indexOf(' ', 1)
                        : lastDouble >= 0 && 2 * metrics.horizontalAdvance(rest.left(lastDouble)) >= width
                            ? lastDouble
                            : last;
        if (cut < 0)
            break;
        lines << rest.left(cut);
        int next = cut;
        while (next < rest.size() && rest[next] == ' ')
            ++next;
        rest = rest.mid(next);
    }
    if (lines.isEmpty() || !rest.isEmpty())
        lines << rest;
    return lines.join('\n');
}

} // namespace

QString WrapStaticText(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList paragraphs = text.split('\n');
    for (QString& paragraph : paragraphs)
        paragraph = WrapParagraph(paragraph, metrics, width);
    return paragraphs.join('\n');
}

QString StaticTextLayout(WindowData* d, int* flags)
{
    *flags = Qt::AlignTop;
    switch (d->style & 0x3) {
    case SS_CENTER: *flags |= Qt::AlignHCenter; break;
    case SS_RIGHT: *flags |= Qt::AlignRight; break;
    default: *flags |= Qt::AlignLeft; break;
    }
    if (d->style & SS_CENTERIMAGE)
        *flags = (*flags & ~Qt::AlignTop) | Qt::AlignVCenter;
    QString text = d->widget->windowTitle();
    if (!(d->style & SS_NOPREFIX))
        text = StripPrefix(text);
    if ((d->style & 0x1F) != SS_LEFTNOWORDWRAP) {
        text = WrapStaticText(text, QFontMetrics(d->widget->font()), d->widget->width());
        *flags |= Qt::TextWordWrap;  // only a word wider than the control is broken further
    }
    return text;
}

namespace {

void DrawStaticText(WindowData* d, QPainter& p)
{
    const QRect r = d->widget->rect();
    p.setPen(QColor(ToRgb(d->text_color)));
    p.setFont(d->widget->font());
    int flags = 0;
    const QString text = StaticTextLayout(d, &flags);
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
        // One rectangle of the region at a time: under a clip of many
        // rectangles (a dialog less its controls) the scaled copy goes
        // through Qt's general span blending, which splits into tasks on
        // its thread pool and waits for them on this thread; under a clip
        // of one rectangle it is a plain scaled copy here. The pixels are
        // the same.
        QPainter p(this);
        for (const QRect& r : e->region()) {
            p.setClipRect(r);
            p.drawImage(r, *d->surface, r);
        }
        p.setClipRegion(e->region());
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

} // namespace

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

} // namespace ostrel::platform
