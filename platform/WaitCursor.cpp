/*
 * Counts nested waits in one atomic depth, which callers on different threads may change, and
 * pairs each counted begin or end with a push or pop of Qt's override cursor, handed to
 * RunWindowCall.
 */
#include "platform/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <atomic>

#include "platform/qt/Internal.h"

namespace {

std::atomic<int> depth {0};

} // namespace

void BeginWaitCursor()
{
    ++depth;
    ostrel::platform::RunWindowCall([] {
        if (QGuiApplication::instance())
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    });
}

void EndWaitCursor()
{
    // An End without its Begin leaves the cursor alone.
    int d = depth.load();
    // A failed exchange reloads d, so the zero test runs again and racing Ends cannot take the
    // depth below zero.
    do {
        if (d <= 0)
            return;
    } while (!depth.compare_exchange_weak(d, d - 1));
    ostrel::platform::RunWindowCall([] {
        if (QGuiApplication::instance())
            QGuiApplication::restoreOverrideCursor();
    });
}

namespace ostrel::platform {

int WaitCursorDepth()
{
    return depth.load();
}

} // namespace ostrel::platform
