// A top-level window larger than the screen at the desktop scale: the view
// that shows its content shrunk to a whole scale that fits, and the window
// relations that reach through such a view (top-level window, focus, points
// on the screen).
#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <algorithm>

#include "platform/qt/Internal.h"

namespace ostrel::platform {

namespace {

// The content of a frame in its view. A press takes the mouse for the
// content, as a window takes it, so that the release reaches the window
// pressed even when no control of it took the press.
class FrameContentProxy : public QGraphicsProxyWidget {
protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override
    {
        QGraphicsProxyWidget::mousePressEvent(e);
        e->accept();
    }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e) override
    {
        QGraphicsProxyWidget::mouseDoubleClickEvent(e);
        e->accept();
    }
};

// The view that shows `w`'s window, and the proxy of that window in it.
QGraphicsView* ViewOf(const QWidget* w, QGraphicsProxyWidget** proxy)
{
    *proxy = w ? w->window()->graphicsProxyWidget() : nullptr;
    if (!*proxy || !(*proxy)->scene() || (*proxy)->scene()->views().isEmpty())
        return nullptr;
    return (*proxy)->scene()->views().constFirst();
}

QPointF ToScreen(const QWidget* w, QPointF p)
{
    QGraphicsProxyWidget* proxy = nullptr;
    QGraphicsView* view = ViewOf(w, &proxy);
    if (!view)
        return w->mapToGlobal(p);
    const QPointF inScene = proxy->mapToScene(w->mapTo(w->window(), p));
    return ToScreen(view->viewport(), view->viewportTransform().map(inScene));
}

QPointF FromScreen(const QWidget* w, QPointF p)
{
    QGraphicsProxyWidget* proxy = nullptr;
    QGraphicsView* view = ViewOf(w, &proxy);
    if (!view)
        return w->mapFromGlobal(p);
    const QPointF inScene = view->viewportTransform().inverted().map(FromScreen(view->viewport(), p));
    return w->mapFrom(w->window(), proxy->mapFromScene(inScene));
}

} // namespace

QGraphicsView* MakeFrameView(QWidget* frame, QWidget* content)
{
    auto* view = new QGraphicsView(frame);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setTransformationAnchor(QGraphicsView::NoAnchor);
    view->setResizeAnchor(QGraphicsView::NoAnchor);
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    auto* scene = new QGraphicsScene(view);
    auto* proxy = new FrameContentProxy;
    proxy->setWidget(content);
    scene->addItem(proxy);
    view->setScene(scene);
    return view;
}

double WindowFitFactor(QSize size, QSize screen, int scale)
{
    if (scale <= 1 || (size.width() <= screen.width() && size.height() <= screen.height()))
        return 1.0;
    // Whole scales, counted in the screen's own pixels.
    int fits = scale;
    if (size.width() > 0)
        fits = std::min(fits, screen.width() * scale / size.width());
    if (size.height() > 0)
        fits = std::min(fits, screen.height() * scale / size.height());
    return static_cast<double>(std::max(1, fits)) / scale;
}

QWidget* TopLevelWindow(const QWidget* w)
{
    QWidget* top = w ? w->window() : nullptr;
    QGraphicsProxyWidget* proxy = nullptr;
    while (QGraphicsView* view = ViewOf(top, &proxy))
        top = view->window();
    return top;
}

QPoint MapToScreen(const QWidget* w, QPointF p)
{
    return ToScreen(w, p).toPoint();
}

QPoint MapFromScreen(const QWidget* w, QPointF p)
{
    return FromScreen(w, p).toPoint();
}

QWidget* FocusWidget()
{
    QWidget* w = QApplication::focusWidget();
    while (auto* view = qobject_cast<QGraphicsView*>(w)) {
        auto* proxy = view->scene() ? dynamic_cast<QGraphicsProxyWidget*>(view->scene()->focusItem()) : nullptr;
        if (!proxy || !proxy->widget())
            break;
        w = proxy->widget()->focusWidget() ? proxy->widget()->focusWidget() : proxy->widget();
    }
    return w;
}

} // namespace ostrel::platform
