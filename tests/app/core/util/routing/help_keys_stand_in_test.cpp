/*
 * Checks the help keys screen from LessonScreens::helpKeysScreen: two F4 taps less than 200 ms
 * apart run the exit callback once and pop back to the lesson route, while taps 200 ms apart do
 * nothing. Time moves only when the test advances the virtual scheduler, which the manual clock is
 * tied to, so the timing is exact.
 */
#include "core/util/routing/lesson_screens.h"

#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "platform/stack_navigator.h"
#include "support/fake_keyboard.h"
#include "support/fake_stores.h"
#include "support/manual_clock.h"
#include "support/virtual_scheduler.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

// The code the fake keyboard taps; the test treats it as F4.
constexpr std::uint64_t f4Key = 4294969348;

TEST(HelpKeysStandInTest, F4ReleasedTwiceWithin200MillisecondsRunsTheExitAndGoesBack)
{
    testing::FakeStores stores;
    testing::VirtualScheduler scheduler;
    testing::ManualClock clock{WallTime(std::chrono::seconds(1'700'000'000)), &scheduler};
    testing::FakeKeyboard keyboard;
    PlatformServices services{.scheduler = &scheduler, .clock = &clock, .keyboard = &keyboard};
    FontColorThemeController theme;
    QWidget root;
    StackNavigator navigator{root};
    ScreenContext context{services, navigator, theme};
    // A base route under the help screen, so going back leaves exactly this one route.
    navigator.push(Route::page("lesson", [] { return std::make_unique<QWidget>(); }));
    int exits = 0;
    navigator.push(LessonScreens::helpKeysScreen(context, [&] { ++exits; }));

    keyboard.tap(f4Key);
    // A gap of exactly 200 ms is not short enough: both routes are still there afterwards.
    scheduler.advance(200);
    keyboard.tap(f4Key);
    EXPECT_EQ(navigator.routeNames().size(), 2);
    // 199 ms after the second tap, the third tap falls inside the window and triggers the exit.
    scheduler.advance(199);
    keyboard.tap(f4Key);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(navigator.routeNames(), QStringList{"lesson"});
    // With the screen gone, more taps no longer call the exit.
    keyboard.tap(f4Key);
    keyboard.tap(f4Key);
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace tavrinex
