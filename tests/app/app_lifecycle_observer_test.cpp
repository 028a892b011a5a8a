/*
 * Tests the lifecycle observer, which calls its callback when the app comes back to resumed and
 * records the last state it was given. The second test wires that callback to a force-update check
 * on a navigator showing a splash page. A virtual scheduler and a fake version source let the
 * update dialog be followed through several returns to the foreground.
 */
#include "app_lifecycle_observer.h"

#include "core/util/force_update/force_update_check.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/fake_force_update_source.h"
#include "support/fake_window_services.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;
using State = tavrinex::AppLifecycleState;

namespace {

TEST(AppLifecycleObserver, EveryReturnToTheForegroundRunsOnce)
{
    int returns = 0;
    AppLifecycleObserver observer([&] { ++returns; });
    // Each pair is a state to report and the callback count expected after it. A repeated resumed
    // adds nothing, resumed after inactive, hidden or paused adds one, and the very first resumed
    // counts too.
    const std::pair<State, int> steps[] = {
        {State::resumed, 1}, {State::resumed, 1},  {State::inactive, 1}, {State::resumed, 2},
        {State::hidden, 2},  {State::paused, 2},   {State::resumed, 3},  {State::inactive, 3},
        {State::inactive, 3}, {State::resumed, 4},
    };
    for (const auto& [state, expected] : steps) {
        observer.didChangeAppLifecycleState(state);
        EXPECT_EQ(returns, expected);
        EXPECT_EQ(observer.lastLifecycleState, state);
    }
}

TEST(AppLifecycleObserver, ReturningWhileTheUpdateDialogIsUpClosesItAndChecksAgain)
{
    QWidget root;
    root.resize(1280, 720);
    showActive(root);
    StackNavigator navigator(root);
    navigator.push(Route::page("", [] { return std::make_unique<QLabel>("splash"); }));
    VirtualScheduler scheduler;
    FakeForceUpdateSource source;
    FakePackageInfo installed("1.2.3");
    FakeUrlOpener urlOpener;
    ForceUpdateCheck check({scheduler, navigator, source, installed, urlOpener});
    AppLifecycleObserver observer([&] { check.isForceUpdateNeeded(); });

    // The first return asks the source once. The answer 1.2.4, marked required, is newer than the
    // installed 1.2.3, so the update dialog is pushed once the scheduler advances 5000 ms.
    observer.didChangeAppLifecycleState(State::resumed);
    source.answer("1.2.4", true);
    scheduler.advance(5000);
    ASSERT_EQ(navigator.depth(), 2);
    EXPECT_EQ(focusedElement().name, "Update Required");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape doesn't close the dialog. A second resumed without leaving the foreground neither
    // reruns the check nor touches the navigator.
    observer.didChangeAppLifecycleState(State::resumed);
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(source.requests(), 1);

    // Going inactive and back runs the check again: the open dialog is closed (depth 1) and a
    // second request is sent, and the new answer brings the dialog back.
    observer.didChangeAppLifecycleState(State::inactive);
    observer.didChangeAppLifecycleState(State::resumed);
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(source.requests(), 2);
    source.answer("1.2.4", true);
    scheduler.advance(5000);
    EXPECT_EQ(navigator.depth(), 2);
}

}  // namespace
