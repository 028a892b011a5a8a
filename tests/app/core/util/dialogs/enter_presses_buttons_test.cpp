/*
 * Tests that Enter, keypad Enter and Space each press a focused button of every kind the screens
 * use exactly once, and that an auto-repeated Enter or Enter with Shift or Control presses
 * nothing. On dialogs opened with the focus on their message, Enter presses the only button and
 * presses nothing when there are two. On the error page, Enter on the focused back button leaves
 * the page. Button factories parent each button to a panel and count its presses through a counter
 * captured by reference.
 */
#include "core/util/dialogs/enter_presses_buttons.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/downloading_dialog.h"
#include "core/util/dialogs/show_alert_dialog.h"
#include "core/util/dialogs/show_progress_dialog.h"
#include "core/util/routing/error_route_page.h"
#include "core/util/start_btn_for_games/start_button_for_games.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/fake_keyboard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// A key with the modifiers it arrives with; keypad Enter carries KeypadModifier.
struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const Key pressingKeys[] = {
    {"Enter", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
};

// One focusable button of each kind the screens use, counting its presses.
struct ButtonKind {
    const char* name;
    // The counter is captured by reference, so it must still be alive whenever the button can be
    // pressed.
    std::function<QAbstractButton*(int& presses, QWidget& panel)> make;
};
const ButtonKind buttonKinds[] = {
    {"a dialog's ActionButton",
     [](int& presses, QWidget& panel) { return new ActionButton("OK", [&presses] { ++presses; }, &panel); }},
    {"a game's START",
     [](int& presses, QWidget& panel) { return new StartButtonForGames([&presses] { ++presses; }, {}, &panel); }},
    {"a bar's tool button (More Options, Notifications, Back)",
     [](int& presses, QWidget& panel) {
         auto* button = new QToolButton(&panel);
         button->setFocusPolicy(Qt::StrongFocus);
         QObject::connect(button, &QToolButton::clicked, [&presses] { ++presses; });
         return button;
     }},
    {"a plain push button (Try Again)",
     [](int& presses, QWidget& panel) {
         auto* button = new QPushButton("Try Again", &panel);
         QObject::connect(button, &QPushButton::clicked, [&presses] { ++presses; });
         return button;
     }},
};

TEST(EnterPressesButtonsTest, EnterAndSpacePressEveryKindOfFocusedButtonOnce)
{
    // Four kinds times three keys give twelve rounds, each with a fresh panel and counter.
    for (const ButtonKind& kind : buttonKinds) {
        for (const Key& key : pressingKeys) {
            SCOPED_TRACE(std::string(kind.name) + ", " + key.name);
            QWidget panel;
            int presses = 0;
            QAbstractButton* button = kind.make(presses, panel);
            (new QVBoxLayout(&panel))->addWidget(button);
            // The panel is shown active so the button can take the focus, which the ASSERT then
            // confirms.
            showActive(panel);
            button->setFocus();
            ASSERT_TRUE(button->hasFocus());
            // keyClick sends both press and release, and the count must be 1, not 2.
            QTest::keyClick(button, key.key, key.modifiers);
            EXPECT_EQ(presses, 1);
        }
    }
}

// A held Enter presses once; Enter with Shift or Control is some other command.
TEST(EnterPressesButtonsTest, AHeldEnterOrEnterWithAModifierPressesNothing)
{
    QWidget panel;
    int presses = 0;
    auto* button = new ActionButton("OK", [&presses] { ++presses; }, &panel);
    (new QVBoxLayout(&panel))->addWidget(button);
    showActive(panel);
    button->setFocus();

    // Marked as an auto-repeat of a held key and sent directly as a lone press.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", /*autorep=*/true);
    QApplication::sendEvent(button, &repeat);
    QTest::keyClick(button, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
    // Neither the repeat nor either modified Enter counts as a press.
    EXPECT_EQ(presses, 0);
}

class EnterOnDialogsTest : public ::testing::Test {
protected:
    EnterOnDialogsTest()
    {
        root.resize(1280, 720);
        showActive(root);
        navigator.push(Route::page("Lesson list screen", [] { return std::make_unique<QLabel>("list"); }));
    }
    // Sends Return to whatever widget holds the focus, as a user's key would reach it.
    void pressEnterOnTheFocus() const { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    QWidget root;
    StackNavigator navigator{root};
};

// Each row opens a dialog on its message; Enter there presses the only button, nothing where
// there are two to choose from.
TEST_F(EnterOnDialogsTest, EnterOnAnAlertsMessagePressesItsOnlyButton)
{
    // Okay closes the dialog with true and No with false, each through the fixture's navigator.
    const auto okay = [this] {
        return std::make_unique<ActionButton>("Okay", [this] { navigator.pop(true); });
    };
    const auto no = [this] { return std::make_unique<ActionButton>("No", [this] { navigator.pop(false); }); };
    // Needed only to build the too-many-attempts dialog; no keys are fed to it.
    FakeKeyboard keyboard;
    const struct {
        const char* name;
        std::function<Route()> route;
        QString focused;
        bool closes;
    } cases[] = {
        {"the alert titled Alert", [this] { return ShowAlertDialog::okayRoute(navigator, "User not found", false); },
         "Alert", true},
        {"an alert without a title",
         [&] {
             // With an empty title the focus lands on the message "Cannot save" instead.
             return dialogRoute([&] { return std::make_unique<ShowAlertDialog>("", "Cannot save", std::vector<ControlFactory>{okay}, false); },
                                ShowAlertDialog::look(false), navigator);
         },
         "Cannot save", true},
        {"an alert with two buttons",
         [&] {
             // Two buttons give Enter nothing to choose, so the dialog stays at depth 2.
             return dialogRoute(
                 [&] { return std::make_unique<ShowAlertDialog>("Alert", "Sure?", std::vector<ControlFactory>{okay, no}, false); },
                 ShowAlertDialog::look(false), navigator);
         },
         "Alert", false},
        {"the profile update's failure",
         [this] {
             // A closable progress dialog whose message is the failure text.
             return dialogRoute(
                 [this] { return std::make_unique<ShowProgressDialog>(ProgressDialogState{.closable = true}, "Update failed", navigator); },
                 ShowProgressDialog::look(), navigator);
         },
         "Update failed", true},
        {"too many attempts", [&] { return DownloadingDialog::route(DownloadingDialogFields{.tooManyAttempts = true}, navigator, keyboard); },
         tooManyAttemptsMessage, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        navigator.push(c.route());
        // Stops the case unless the focus is on the expected element, so Enter is known to reach
        // the message.
        ASSERT_EQ(focusedElement().name, c.focused);
        pressEnterOnTheFocus();
        EXPECT_EQ(navigator.depth(), c.closes ? 1 : 2);
        // Returns to the base page whether or not the dialog closed, ready for the next case.
        navigator.popUntil("Lesson list screen");
    }
}

TEST_F(EnterOnDialogsTest, EnterOnTheErrorPagesBackLeavesIt)
{
    navigator.push(Route::page("", [this] { return std::make_unique<ErrorRoutePage>(navigator); }));
    // Tab moves the focus onto the page's button, which must be a Button element before Enter is
    // pressed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focusedElement().role, QAccessible::Button);
    pressEnterOnTheFocus();
    // Depth 1 means the error page was left.
    EXPECT_EQ(navigator.depth(), 1);
}

}  // namespace
