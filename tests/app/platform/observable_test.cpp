/*
 * Tests that Observable notifies subscribers only when a new value differs by operator==, that a
 * Subscription ends its listener when destroyed or cancelled and may outlive its Observable, that
 * a listener cancelled during a notification is skipped, and that ChangeNotifier calls every
 * listener it has.
 */
#include "platform/observable.h"

#include <gtest/gtest.h>

#include <vector>

using tavrinex::ChangeNotifier;
using tavrinex::Observable;
using tavrinex::Subscription;

namespace {

struct ViewState {
    int step = 0;
    bool busy = false;
    // Observable compares with this defaulted operator== to skip values equal to the current one.
    bool operator==(const ViewState&) const = default;
};

TEST(Observable, NotifiesChangesButNotEqualValues)
{
    Observable<ViewState> state;
    std::vector<int> seen;
    Subscription subscription = state.subscribe([&](const ViewState& value) { seen.push_back(value.step); });

    state.update([](ViewState& value) { value.step = 1; });
    // Equal to the value after the update, so only the update and the next set notify: seen
    // becomes {1, 2}.
    state.set(ViewState{1, false});
    state.set(ViewState{2, true});
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(state.value().busy);
}

TEST(Observable, SubscriptionEndsWhenDestroyedAndMayOutliveTheObservable)
{
    int calls = 0;
    Subscription outliving;
    {
        Observable<int> value(0);
        {
            Subscription subscription = value.subscribe([&](int) { ++calls; });
            value.set(1);
        }
        value.set(2);
        EXPECT_EQ(calls, 1);

        outliving = value.subscribe([&](int) { ++calls; });
    }
    outliving.cancel();  // nothing left to cancel; must not touch freed memory
}

TEST(Observable, ListenerCancelledDuringNotificationIsNotCalled)
{
    Observable<int> value(0);
    int secondCalls = 0;
    Subscription second;
    Subscription first = value.subscribe([&](int) { second.cancel(); });
    // Subscribed after first, which cancels it during set(1), so it must not run in that same
    // notification.
    second = value.subscribe([&](int) { ++secondCalls; });
    value.set(1);
    EXPECT_EQ(secondCalls, 0);
}

TEST(ChangeNotifier, NotifiesEveryListener)
{
    struct Controller : ChangeNotifier {
        void change() { notifyListeners(); }
    } controller;
    int calls = 0;
    Subscription a = controller.addListener([&] { ++calls; });
    Subscription b = controller.addListener([&] { ++calls; });
    controller.change();
    // Both listeners ran once each for one change.
    EXPECT_EQ(calls, 2);
}

}  // namespace
