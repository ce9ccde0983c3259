// The user's input while the user-interface thread waits (UiWait.h): keys,
// clicks, taps and closing are dropped, not kept for the screen that follows
// the wait. The one exception is the release of a button or key whose press
// reached a window before the wait began (the tap on OK whose press, moving
// the focus, made the program read the instrument, say): it is delivered once
// the wait is over, so that the tap completes as the user gave it. The
// release of a press that a wait dropped is dropped too, whenever it comes.
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/qt/Internal.h"

namespace ostrel::platform {
namespace {

enum class Input { None, Press, Release, Other };

struct Gesture {
    Input input = Input::None;
    long long id = 0;  // which button or key
};

constexpr long long kMouse = 1LL << 40, kKey = 2LL << 40;

Gesture GestureOf(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return {Input::Press, kMouse | static_cast<const QMouseEvent*>(e)->button()};
    case QEvent::MouseButtonRelease:
        return {Input::Release, kMouse | static_cast<const QMouseEvent*>(e)->button()};
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* k = static_cast<const QKeyEvent*>(e);
        // A key held down repeats: those repeats are only dropped.
        if (k->isAutoRepeat())
            return {Input::Other};
        return {e->type() == QEvent::KeyPress ? Input::Press : Input::Release, kKey | k->key()};
    }
    // A touch or a pen that no window takes comes again as the mouse.
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return {Input::Other};
    // The window system's close button; the program's own closing goes on.
    case QEvent::Close:
        return {e->spontaneous() ? Input::Other : Input::None};
    default:
        return {};
    }
}

// The widget a mouse button went down on, which gets its release (as the
// window system's own delivery does). The release comes at the press's
// point: the moves in between were dropped.
struct Pressed {
    QPointer<QWidget> widget;
    QPointF position;
    QPointF global;
};

struct HeldMouseRelease {
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
};

struct HeldKeyRelease {
    QPointer<QObject> receiver;
    std::unique_ptr<QKeyEvent> event;
};

class InputFilterInWaits : public QObject {
public:
    using QObject::QObject;

    std::set<long long> dropped_presses;
    std::map<Qt::MouseButton, Pressed> pressed;
    std::vector<HeldMouseRelease> held_mouse;
    std::vector<HeldKeyRelease> held_keys;

    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        const Gesture g = GestureOf(e);
        if (g.input == Input::None)
            return false;
        if (!UiThreadWaiting()) {
            if (g.input == Input::Press) {
                // A new press outside a wait makes a dropped one's release its own.
                dropped_presses.erase(g.id);
                NotePress(receiver, e);
            }
            if (g.input != Input::Release || dropped_presses.erase(g.id) == 0)
                return false;
        } else if (g.input == Input::Press) {
            dropped_presses.insert(g.id);
        } else if (g.input == Input::Release && dropped_presses.erase(g.id) == 0) {
            Hold(receiver, e);
        }
        // Taken, so that it does not travel on to the parents; a close
        // refused, so that the window stays.
        e->setAccepted(e->type() != QEvent::Close);
        return true;
    }

    // The release a wait held, to the widget its press went to.
    void Release(const HeldMouseRelease& held)
    {
        auto it = pressed.find(held.button);
        if (it == pressed.end() || !it->second.widget)
            return;
        QWidget* widget = it->second.widget;
        const QPointF at = it->second.position;
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapTo(widget->window(), at), it->second.global,
                            held.button, held.buttons, held.modifiers);
        QCoreApplication::sendEvent(widget, &release);
    }

private:
    // The window system hands a press to the widget under it first; its
    // parents get it only as copies.
    void NotePress(QObject* receiver, const QEvent* e)
    {
        if (!receiver->isWidgetType() || !e->spontaneous() || e->type() == QEvent::KeyPress)
            return;
        auto* m = static_cast<const QMouseEvent*>(e);
        pressed[m->button()] = {static_cast<QWidget*>(receiver), m->position(), m->globalPosition()};
    }

    // Events of their own: the window system goes on using the one it handed over.
    void Hold(QObject* receiver, const QEvent* e)
    {
        if (e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<const QKeyEvent*>(e);
            held_keys.push_back({receiver, std::make_unique<QKeyEvent>(
                                               k->type(), k->key(), k->modifiers(), k->nativeScanCode(),
                                               k->nativeVirtualKey(), k->nativeModifiers(), k->text(),
                                               k->isAutoRepeat(), k->count(), k->device())});
            return;
        }
        auto* m = static_cast<const QMouseEvent*>(e);
        held_mouse.push_back({m->button(), m->buttons(), m->modifiers()});
    }
};

QPointer<InputFilterInWaits>& Filter()
{
    static QPointer<InputFilterInWaits> filter;
    return filter;
}

} // namespace

void FilterInputInWaits(QCoreApplication* app)
{
    QPointer<InputFilterInWaits>& filter = Filter();
    if (filter && filter->parent() == app)
        return;
    filter = new InputFilterInWaits(app);
    app->installEventFilter(filter);
}

// Queued, so that they come after whatever the waiting code still does with
// the press under way.
void DeliverInputHeldByWaits()
{
    QPointer<InputFilterInWaits> filter = Filter();
    if (!filter)
        return;
    for (HeldKeyRelease& held : std::exchange(filter->held_keys, {}))
        if (held.receiver)
            QCoreApplication::postEvent(held.receiver, held.event.release());
    for (const HeldMouseRelease& held : std::exchange(filter->held_mouse, {}))
        QMetaObject::invokeMethod(
            filter, [filter, held] { if (filter) filter->Release(held); }, Qt::QueuedConnection);
}

} // namespace ostrel::platform
