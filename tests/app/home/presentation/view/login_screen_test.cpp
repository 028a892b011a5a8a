/*
 * Drives the login screen through a real StackNavigator, backed by the shared fake server, fake
 * speech, a virtual scheduler and a temporary support directory. The tests check focus order,
 * login from the keyboard, handling of a refused login, password visibility and the dialogs the
 * screen opens. The fixture constructor pushes one route whose builder makes the LoginScreen with
 * stub routes. Each stub builds a plain label named after the screen it stands for, so tests tell
 * where navigation went by objectName. Helpers find widgets by accessible name or button text, and
 * press sends keys to whatever holds focus, so each test relies on the focus the screen itself
 * moves.
 */
#include "home/presentation/view/account_screens/login_screen.h"

#include "fake_server/sample_account.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/event_loop_wait.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/fake_window_services.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// The star is part of what the screen reader hears for these fields, and field() matches on these
// exact strings.
const QString userNameLabel = "*Username with star";
const QString passwordLabel = "*Password with star";

// Builds a placeholder destination whose text and objectName are both the given name, so a test
// can tell the pushed page by navigator.topWidget()->objectName().
std::unique_ptr<QWidget> page(const QString& name)
{
    auto label = std::make_unique<QLabel>(name);
    label->setObjectName(name);
    return label;
}

class LoginScreenTest : public ::testing::Test {
protected:
    LoginScreenTest()
    {
        // The server is shared by every test in the process, so it is reset first to drop answers
        // and recorded requests left by earlier tests.
        server.reset();
        // Points the screen at a fresh temporary directory for its support files; the destructor
        // unsets the variable so the next fixture starts clean.
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        root.resize(1280, 720);
        showActive(root);
        // The login route itself is unnamed; only the lesson list stub carries a route name, which
        // the keyboard login test compares with navigator.routeNames().
        navigator.push(Route::page("", [this] {
            return std::make_unique<LoginScreen>(
                context, true,
                LoginScreenRoutes{[] { return Route::page("Lesson list screen", [] { return page("LessonListScreen"); }); },
                                  [] { return Route::page("", [] { return page("SignUpScreen1"); }); },
                                  [] { return Route::page("", [] { return page("ForgotPinScreen"); }); }},
                SiteSettings{"https://site.example", "+91 20 1234 5678"});
        }));
        // The cast holds because the only route pushed so far builds a LoginScreen.
        screen = static_cast<LoginScreen*>(navigator.topWidget());
    }
    ~LoginScreenTest() override { qunsetenv("TAVRINEX_SUPPORT_DIR"); }

    QLineEdit* field(const QString& name) const
    {
        for (auto* edit : screen->findChildren<QLineEdit*>()) {
            if (edit->accessibleName() == name)
                return edit;
        }
        return nullptr;
    }
    QPushButton* button(const QString& text) const
    {
        // Searches the current top widget rather than the login screen, so it also finds buttons
        // on alerts and dialogs pushed over it, such as Okay.
        for (auto* candidate : navigator.topWidget()->findChildren<QPushButton*>()) {
            if (candidate->text() == text)
                return candidate;
        }
        return nullptr;
    }
    // The eye button at the end of the password field.
    QPushButton* visibilityButton() const
    {
        for (auto* candidate : screen->findChildren<QPushButton*>()) {
            // Matches on the suffix because the button's accessible name changes between showing
            // and hiding, and the button has no text to match.
            if (candidate->accessibleName().endsWith(" pin"))
                return candidate;
        }
        return nullptr;
    }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    static QString focusedName() { return focusedElement().name; }

    QTemporaryDir support;
    FakeStores stores;
    fake::FakeServer& server = sharedTestServer();
    VirtualScheduler scheduler;
    FakeTextToSpeechFactory speech;
    FakeUrlOpener urlOpener;
    // Designated initializers leave the other service members at their defaults; these tests use
    // only the scheduler, speech and URL opener.
    PlatformServices services{.scheduler = &scheduler, .speech = &speech, .urlOpener = &urlOpener};
    FontColorThemeController theme;
    QWidget root;
    StackNavigator navigator{root};
    ScreenContext context{services, navigator, theme};
    LoginScreen* screen = nullptr;
};

TEST_F(LoginScreenTest, OpensInTheUserNameFieldAndTheArrowsWalkTheWholeForm)
{
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, userNameLabel, true}));
    EXPECT_EQ(field(passwordLabel)->echoMode(), QLineEdit::Password);

    // Two Ups first carry the focus above the user name to the top of the form, so the ten Downs
    // that follow walk eleven elements from the logo to the last link.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    QStringList walked{focusedName()};
    for (int step = 0; step < 10; ++step) {
        press(Qt::Key_Down);
        walked << focusedName();
    }
    EXPECT_EQ(walked, QStringList({"Tavrin logo showing a picture of a keyboard with DOVREL written above it and TYPING "
                                   "TUTOR written below it",
                                   "Tavrin", userNameLabel, passwordLabel, "Show pin", "Login", "Clear", "Click here",
                                   "Signup", "Contact Us", "Forgot Password"}));
    // Up from the last element steps back one place instead of wrapping to the start.
    press(Qt::Key_Up);
    EXPECT_EQ(focusedName(), "Contact Us");
}

TEST_F(LoginScreenTest, TypedKeysLogInWithEnterInThePasswordFieldOnly)
{
    QTest::keyClicks(QApplication::focusWidget(), fake::sampleAccount.userName);
    // Return in the user name field only moves on, so the empty request list below shows nothing
    // is sent before Return in the password field.
    press(Qt::Key_Return);
    press(Qt::Key_Down);
    QTest::keyClicks(QApplication::focusWidget(), fake::sampleAccount.password);
    EXPECT_TRUE(server.requests("POST", "sessions/login").empty());

    press(Qt::Key_Return);
    // The progress bar shows as soon as the request starts, before the server answers.
    EXPECT_TRUE(screen->findChild<QProgressBar*>()->isVisible());
    // waitUntil spins the event loop until the server's answer replaces the whole stack with the
    // lesson list route.
    ASSERT_TRUE(waitUntil([&] { return navigator.routeNames() == QStringList{"Lesson list screen"}; }));
    EXPECT_EQ(server.requests("POST", "sessions/login").size(), 1U);
}

TEST_F(LoginScreenTest, AfterARefusalTheEmptiedUserNameHasTheFocusOnceTheAlertIsClosed)
{
    // These credentials differ from the sample account, so the login is refused and an alert is
    // pushed, making the navigator two deep.
    QTest::keyClicks(field(userNameLabel), "bob");
    QTest::keyClicks(field(passwordLabel), "secret12");
    QTest::mouseClick(button("Login"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return navigator.depth() == 2; }));
    EXPECT_EQ(focusedName(), "Alert");
    EXPECT_FALSE(screen->findChild<QProgressBar*>()->isVisibleTo(screen));

    QTest::mouseClick(button("Okay"), Qt::LeftButton);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, userNameLabel, true}));
    EXPECT_EQ(field(userNameLabel)->text(), "");
    EXPECT_EQ(field(passwordLabel)->text(), "");
}

TEST_F(LoginScreenTest, ThePasswordSaysStarUntilItIsShown)
{
    QTest::keyClicks(field(passwordLabel), "ab");
    // With two characters typed, Left moves the cursor back over the last one; while the echo is
    // Password it is spoken as "star", and advancing the scheduler lets the delayed speech run.
    QTest::keyClick(field(passwordLabel), Qt::Key_Left);
    scheduler.advance(100);
    // An eye picture only, named by its tooltip.
    EXPECT_TRUE(visibilityButton()->text().isEmpty());
    // Keeps the open-eye image so the test can show that the icon changes after the click.
    const QImage openEye = visibilityButton()->icon().pixmap(24).toImage();
    EXPECT_FALSE(openEye.isNull());
    QTest::mouseClick(visibilityButton(), Qt::LeftButton);
    EXPECT_EQ(field(passwordLabel)->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(accessibleElement(visibilityButton()).name, "Hide pin");
    EXPECT_EQ(visibilityButton()->toolTip(), "Hide pin");
    EXPECT_NE(visibilityButton()->icon().pixmap(24).toImage(), openEye);
    QTest::keyClick(field(passwordLabel), Qt::Key_Left);
    scheduler.advance(100);

    // The speech order is the hidden character, then the announcement of the click, then the plain
    // character once the echo is Normal.
    EXPECT_EQ(speech.engines().back()->spokenTexts(), QStringList({"star", "Pin is visible on screen", "a"}));
}

TEST_F(LoginScreenTest, TheContactDialogClosesOnlyWithOkAndTheFocusComesBack)
{
    button("Contact Us")->setFocus();
    press(Qt::Key_Return);
    const QString contact =
        "Please contact us on +91 20 1234 5678 for any queries regarding Tavrin Typing Tutor made by Kestrafield.";
    // The contact text is a read-only editable field, so the screen reader reads it as text that
    // holds the focus.
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, contact, true}));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->state().readOnly);

    // Escape leaves the dialog on the stack; only OK pops it.
    press(Qt::Key_Escape);
    EXPECT_EQ(navigator.depth(), 2);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "OK");
    press(Qt::Key_Return);
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(focusedName(), "Contact Us");
}

TEST_F(LoginScreenTest, SignupAndForgotPasswordOpenOverTheLoginScreenAndTheFocusComesBack)
{
    button("Signup")->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(navigator.topWidget()->objectName(), "SignUpScreen1");
    // Popping the sign-up stub gives the focus back to the button that opened it.
    navigator.pop();
    EXPECT_EQ(focusedName(), "Signup");
    QTest::mouseClick(button("Forgot Password"), Qt::LeftButton);
    EXPECT_EQ(navigator.topWidget()->objectName(), "ForgotPinScreen");
    EXPECT_EQ(navigator.depth(), 2);
}

}  // namespace
