// The wait cursor: nested Begins need as many Ends, an End without its Begin
// changes nothing, and a worker thread may show it too.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <thread>

#include "platform/UiThread.h"
#include "platform/WaitCursor.h"

namespace {

bool ShowsWaitCursor()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(WaitCursor, NestedBeginsNeedAsManyEnds)
{
    ASSERT_EQ(ostrel::platform::WaitCursorDepth(), 0);
    BeginWaitCursor();
    BeginWaitCursor();
    EXPECT_TRUE(ShowsWaitCursor());
    EndWaitCursor();
    EXPECT_TRUE(ShowsWaitCursor());
    EndWaitCursor();
    EXPECT_FALSE(ShowsWaitCursor());
    EndWaitCursor();
    EXPECT_EQ(ostrel::platform::WaitCursorDepth(), 0);
    BeginWaitCursor();
    EXPECT_TRUE(ShowsWaitCursor());
    EndWaitCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(WaitCursor, AWorkerThreadShowsAndRemovesIt)
{
    std::thread([] { BeginWaitCursor(); }).join();
    ostrel::platform::ProcessEventsUntil(ShowsWaitCursor, 2000);
    EXPECT_TRUE(ShowsWaitCursor());
    std::thread([] { EndWaitCursor(); }).join();
    ostrel::platform::ProcessEventsUntil([] { return !ShowsWaitCursor(); }, 2000);
    EXPECT_FALSE(ShowsWaitCursor());
    EXPECT_EQ(ostrel::platform::WaitCursorDepth(), 0);
}

} // namespace
