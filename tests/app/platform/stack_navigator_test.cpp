/*
 * Tests StackNavigator, a stack of routes whose widgets live under a root widget. It checks where
 * popUntil stops, that a pushForResult callback runs once, how a dialog route shows over the page
 * below it, and that pushAsOnlyRoute clears the stack with a single listener notification. A
 * further test checks that a key pressed before the shown route changes gives its release to none
 * of the keyboard's handlers. The fixture builds the navigator on its root; the key test builds a
 * new pair with a FakeKeyboard for each change.
 */
#include "platform/stack_navigator.h"

#include "support/fake_keyboard.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using tavrinex::Route;
using tavrinex::StackNavigator;
using tavrinex::Subscription;

namespace {

Route page(const QString& name)
{
    // An empty name still gives the route an empty name in routeNames; "unnamed" is only the
    // label's text.
    return Route::page(name, [name] { return std::make_unique<QLabel>(name.isEmpty() ? "unnamed" : name); });
}

class StackNavigatorTest : public ::testing::Test {
protected:
    // Declared before navigator, so the root exists when the navigator is built on it and outlives
    // it on destruction.
    QWidget root;
    StackNavigator navigator{root};
};

TEST_F(StackNavigatorTest, PopUntilStopsAtTheNamedRouteAndPassesOverUnnamedOnes)
{
    navigator.push(page("splash"));
    // Replaces splash, so the stack starts at "Lesson list screen".
    navigator.pushReplacement(page("Lesson list screen"));
    navigator.push(page(""));
    navigator.push(page(""));
    navigator.push(page("settings"));
    EXPECT_EQ(navigator.routeNames(), (QStringList{"Lesson list screen", "", "", "settings"}));

    // Removes settings and both unnamed pages, stopping at the first route with the given name.
    navigator.popUntil("Lesson list screen");
    EXPECT_EQ(navigator.routeNames(), QStringList{"Lesson list screen"});

    navigator.popUntil("missing");  // the last route always stays
    // A pop with only one route left leaves it in place, so the depth stays 1.
    navigator.pop();
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(StackNavigatorTest, ResultReachesThePusherOnceAndRemovedRoutesAreDestroyed)
{
    navigator.push(page("list"));
    std::optional<QVariant> result;
    int calls = 0;
    navigator.pushForResult(Route::dialog([] { return std::make_unique<QLabel>("dialog"); }),
                            [&](const QVariant& value) {
                                result = value;
                                ++calls;
                            });
    // QPointer turns null once the widget is deleted, which shows whether the removed dialog was
    // destroyed.
    QPointer<QWidget> dialog = navigator.topWidget();
    navigator.pop(QVariant(true));
    // The stack now holds only the list page, which stays, and this pop must not call the callback
    // a second time.
    navigator.pop(QVariant(false));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, QVariant(true));

    // The removed widget is deleted through a posted deferred delete, so those events must run
    // before the pointer clears.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(StackNavigatorTest, DialogShowsOverThePageAndTakesTheFocus)
{
    // The root is shown so that isVisible reports the children's real visibility.
    root.show();
    navigator.push(page("list"));
    QWidget* list = navigator.topWidget();
    navigator.push(Route::dialog([] {
        auto label = std::make_unique<QLabel>("dialog");
        label->setFocusPolicy(Qt::StrongFocus);
        return label;
    }));
    QWidget* dialog = navigator.topWidget();
    EXPECT_TRUE(list->isVisible());
    // The page below a dialog stays visible but is disabled, so only the dialog takes input.
    EXPECT_FALSE(list->isEnabled());
    EXPECT_TRUE(dialog->isVisible());

    navigator.push(page("next"));
    // A page pushed over the dialog hides both the dialog and the page under it.
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(StackNavigatorTest, OnlyRouteReplacesTheWholeStack)
{
    navigator.push(page("Lesson list screen"));
    navigator.push(page("lesson"));
    int notifications = 0;
    // The subscription lives for the test's scope, so the listener hears every change until the
    // end.
    auto subscription = navigator.addListener([&] { ++notifications; });
    navigator.pushAsOnlyRoute(page("login"));
    EXPECT_EQ(navigator.routeNames(), QStringList{"login"});
    // Replacing two routes with one notifies once, not once per removed route.
    EXPECT_EQ(notifications, 1);
}

TEST(StackNavigatorKeys, AKeyHeldAcrossAChangeOfTheShownRouteIsNotReleasedOnTheNewOne)
{
    constexpr std::uint64_t enter = 4294967309;
    const struct {
        const char* change;
        std::function<void(StackNavigator&)> run;
    } changes[] = {
        {"push", [](StackNavigator& navigator) { navigator.push(page("dialog")); }},
        {"pop", [](StackNavigator& navigator) { navigator.pop(); }},
        {"replace", [](StackNavigator& navigator) { navigator.pushReplacement(page("next")); }},
        {"only route", [](StackNavigator& navigator) { navigator.pushAsOnlyRoute(page("login")); }},
        {"pop until", [](StackNavigator& navigator) { navigator.popUntil("list"); }},
    };
    // Each change gets a new keyboard, root and navigator, so a key left held in one case cannot
    // reach the next.
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        tavrinex::testing::FakeKeyboard keyboard;
        QWidget root;
        // The navigator is given the keyboard so it sees the same key events as the handler below.
        StackNavigator navigator(root, &keyboard);
        navigator.push(page("list"));
        navigator.push(page("form"));
        int releasesHeard = 0;
        Subscription subscription = keyboard.addHandler([&](const tavrinex::KeyEvent& event) {
            releasesHeard += event.type == tavrinex::KeyEvent::Type::Up;
        });
        keyboard.press(enter);
        change.run(navigator);
        // Enter went down while "form" was shown and comes up after the change; no handler may
        // hear this release.
        keyboard.release(enter);
        EXPECT_EQ(releasesHeard, 0);
        // A whole tap after the change must be heard, so the zero above does not come from key
        // events having stopped altogether.
        keyboard.tap(enter);
        EXPECT_EQ(releasesHeard, 1);
    }
}

}  // namespace
