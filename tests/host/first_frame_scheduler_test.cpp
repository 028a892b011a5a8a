/*
 * Checks that work given to runAfterNextFrame on a FirstFrameScheduler is held until the wrapped
 * window paints for the first time, while post runs on the next event-loop pass through the
 * QtScheduler. Held work then runs in the order it was queued, a cancelled entry never runs, and
 * later frame work still runs.
 */
#include "qt/first_frame_scheduler.h"
#include "support/event_loop_wait.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace tavrinex;
using namespace tavrinex::host;
using namespace tavrinex::testing;

namespace {

// Records that it was painted.
class Window : public QWidget {
public:
    bool painted = false;

protected:
    // The only place painted is set, so the check after showing proves Qt delivered a paint to
    // this window.
    void paintEvent(QPaintEvent*) override { painted = true; }
};

TEST(FirstFrameScheduler, WorkLeftForAfterTheFirstFrameWaitsForTheWindowsFirstPaint)
{
    QtScheduler qtScheduler;
    Window window;
    FirstFrameScheduler scheduler(qtScheduler, window);
    std::vector<QString> ran;
    scheduler.runAfterNextFrame([&] { ran.push_back("first"); });
    const TimerHandle cancelled = scheduler.runAfterNextFrame([&] { ran.push_back("cancelled"); });
    scheduler.runAfterNextFrame([&] { ran.push_back("second"); });
    scheduler.post([&] { ran.push_back("posted"); });
    cancelled.cancel();

    // One pass of the event loop while the window is still hidden: no paint can happen yet, so
    // only the posted work may run.
    QApplication::processEvents();
    EXPECT_EQ(ran, std::vector<QString>{"posted"});

    window.show();
    // A count of three, not four, means the cancelled entry was dropped, since cancel came before
    // any frame.
    ASSERT_TRUE(waitUntil([&] { return ran.size() == 3; }));
    EXPECT_TRUE(window.painted);
    EXPECT_EQ(ran, (std::vector<QString>{"posted", "first", "second"}));

    // Once painted, the next frame is the Qt scheduler's.
    scheduler.runAfterNextFrame([&] { ran.push_back("later"); });
    // The count reaching four shows that work queued after the first paint still runs without the
    // window being shown again.
    ASSERT_TRUE(waitUntil([&] { return ran.size() == 4; }));
    EXPECT_FALSE(cancelled.isActive());
}

}  // namespace
