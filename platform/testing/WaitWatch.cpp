/*
 * Records what happens while the UI thread is inside a wait: when the watched window paints, how
 * often the event loop turns and whether the wait cursor is up. A zero-interval timer drives it.
 * Each turn requests a repaint, which the event filter then logs, so a long gap between paints
 * shows a wait that was slow to serve events.
 */
#include "platform/testing/WaitWatch.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/Clock.h"
#include "platform/UiWait.h"
#include "platform/qt/Internal.h"

namespace ostrel::testing {

using namespace ostrel::platform;

class WaitWatch::Watcher : public QObject {
public:
    Watcher(CWnd* window, std::function<void()> each_turn)
        : widget(window ? WidgetOf(window) : nullptr), step(std::move(each_turn))
    {
        if (widget)
            widget->installEventFilter(this);
        connect(&turn, &QTimer::timeout, this, [this] { Turn(); });
        turn.start(0);
    }
    ~Watcher() override
    {
        turn.stop();
        if (widget)
            widget->removeEventFilter(this);
    }

    // Becomes null if the widget is destroyed before the watch, hence the checks in Turn and the
    // destructor.
    QPointer<QWidget> widget;
    std::function<void()> step;
    QTimer turn;
    std::vector<std::uint32_t> paints;
    int turns = 0;
    int turns_without_wait_cursor = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && InUiThreadWait())
            paints.push_back(CurrentClock()->TickCount());
        // False lets the event go on to the widget, which still paints itself.
        return false;
    }

private:
    // A timer of Qt's own, not a window's: it runs inside waits.
    void Turn()
    {
        if (!InUiThreadWait())
            return;
        ++turns;
        const QCursor* cursor = QGuiApplication::overrideCursor();
        if (!cursor || cursor->shape() != Qt::WaitCursor)
            ++turns_without_wait_cursor;
        if (widget)
            widget->update();
        if (step)
            step();
    }
};

WaitWatch::WaitWatch(CWnd* window, std::function<void()> each_turn)
    : watcher_(std::make_unique<Watcher>(window, std::move(each_turn)))
{
}

WaitWatch::~WaitWatch() = default;

const std::vector<std::uint32_t>& WaitWatch::Paints() const { return watcher_->paints; }

std::uint32_t WaitWatch::LongestGap() const
{
    std::uint32_t gap = 0;
    const auto& p = watcher_->paints;
    // Paints at ticks 100, 130 and 210 give 80; fewer than two paints give 0. The unsigned
    // subtraction stays right when the tick count wraps.
    for (std::size_t i = 1; i < p.size(); ++i)
        gap = std::max(gap, p[i] - p[i - 1]);
    return gap;
}

int WaitWatch::Turns() const { return watcher_->turns; }

int WaitWatch::TurnsWithoutWaitCursor() const { return watcher_->turns_without_wait_cursor; }

} // namespace ostrel::testing
