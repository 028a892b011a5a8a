/*
 * Checks the tap tracker on the fixture's clock and scheduler. Each press comes with a pending 100
 * ms timer that stands for its evaluation. The tracker returns the keycode when a press is a
 * second press of the same key inside the window, cancels that press's timer and clears
 * executeWork. The cases cover the edge of the default 1500 ms window, a window moved on by later
 * presses, a different key, reset, and a custom window.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/tap_tracker.h"

#include "support/lesson_fixture.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

using namespace std::chrono_literals;

class TapTrackerTest : public ::testing::Test {
protected:
    TapTrackerTest() { fixture.scheduler.advance(5000); }  // well past the window after construction

    // A press with its pending evaluation; tells whether that evaluation is still due.
    struct Press {
        std::optional<QString> doublePress;
        TimerHandle pending;
    };
    Press press(TapTracker& tracker, const QString& key, std::int64_t afterMilliseconds)
    {
        fixture.scheduler.advance(afterMilliseconds);
        // A no-op timer plays the press's evaluation, and its handle shows whether the tracker
        // cancelled it.
        auto pending = fixture.scheduler.runAfter(100ms, [] {});
        return {tracker.press(key, pending), pending};
    }

    testing::LessonFixture fixture;
};

TEST_F(TapTrackerTest, TheSecondPressOfOneKeyInsideTheWindowIsADoublePress)
{
    const struct {
        std::int64_t gap;
        bool isDouble;
    } cases[] = {{50, true}, {1499, true}, {1500, false}, {3000, false}};
    for (const auto& c : cases) {
        TapTracker tracker(fixture.clock);
        // Coming 2000 ms after the tracker was built, the first press sets executeWork and does
        // not leave it as it was.
        press(tracker, "97", 2000);
        const auto second = press(tracker, "97", c.gap);
        EXPECT_EQ(second.doublePress.has_value(), c.isDouble) << c.gap;
        // executeWork is true after a plain press and false after a double press.
        EXPECT_EQ(tracker.executeWork(), !c.isDouble) << c.gap;
        EXPECT_EQ(second.pending.isActive(), !c.isDouble) << c.gap;
    }
}

TEST_F(TapTrackerTest, ADoublePressCancelsItsEvaluationAndLaterPressesAreNotCommands)
{
    TapTracker tracker(fixture.clock);
    const auto first = press(tracker, "4294969348", 0);
    EXPECT_FALSE(first.doublePress);
    EXPECT_TRUE(tracker.executeWork());

    const auto second = press(tracker, "4294969348", 50);
    EXPECT_EQ(second.doublePress, QString("4294969348"));
    EXPECT_FALSE(second.pending.isActive());
    EXPECT_TRUE(first.pending.isActive());  // left to run: executeWork keeps it from judging

    // A press 300 ms after a double press is not a double press, and executeWork stays false.
    EXPECT_FALSE(press(tracker, "4294969348", 300).doublePress);
    EXPECT_FALSE(tracker.executeWork());
    // The third press moved the window on: a fourth 1400 ms later is still inside it.
    EXPECT_FALSE(press(tracker, "4294969348", 1400).doublePress);
    EXPECT_FALSE(tracker.executeWork());
}

TEST_F(TapTrackerTest, AnotherKeyStartsANewSequence)
{
    TapTracker tracker(fixture.clock);
    press(tracker, "97", 0);
    EXPECT_FALSE(press(tracker, "98", 50).doublePress);
    // The older key moves to previousKeycode.
    EXPECT_EQ(tracker.previousKeycode(), "97");
    EXPECT_EQ(tracker.currentKeycode(), "98");
    EXPECT_TRUE(tracker.executeWork());
    // "98" is now the current key, so its second press 50 ms later is a double press.
    EXPECT_EQ(press(tracker, "98", 50).doublePress, QString("98"));
}

TEST_F(TapTrackerTest, AfterAResetTheFirstPressStartsAfreshAndTheWindowIsAParameter)
{
    TapTracker tracker(fixture.clock);
    press(tracker, "97", 0);
    // reset clears the current keycode, so the next "97" 100 ms later counts only as a first
    // press.
    tracker.reset();
    EXPECT_EQ(tracker.currentKeycode(), "");
    EXPECT_FALSE(press(tracker, "97", 100).doublePress);
    EXPECT_EQ(press(tracker, "97", 100).doublePress, QString("97"));

    // With a 200 ms window, a gap of 200 falls outside and a gap of 199 falls inside.
    TapTracker helpKeys(fixture.clock, 200ms);
    press(helpKeys, "4294969348", 1000);
    EXPECT_FALSE(press(helpKeys, "4294969348", 200).doublePress);
    EXPECT_TRUE(press(helpKeys, "4294969348", 199).doublePress);
}

TEST_F(TapTrackerTest, APressSoonAfterConstructionKeepsExecuteWorkAsItWas)
{
    TapTracker tracker(fixture.clock);
    tracker.setExecuteWork(false);
    // A press 100 ms after construction leaves executeWork at the false set above.
    EXPECT_FALSE(press(tracker, "97", 100).doublePress);
    EXPECT_FALSE(tracker.executeWork());
}

}  // namespace
}  // namespace tavrinex
