/*
 * Opens each of home's main screens over a key-acquaintance lesson and checks what a screen reader
 * meets on it. Every interactive widget must have a name, no enclosing group may repeat the
 * focused element's name, and the focused element must be named or, on screens marked as speaking
 * for themselves, silent. Each MainScreen parameter carries a name for the test id and a function
 * that pushes the screen into the shared ScreenContext. SetUp starts the lesson, and TearDown pops
 * back down to it. One plain test checks the unnamed-widget finder itself.
 */
#include "core/util/routing/lesson_screens.h"
#include "core/util/routing/navigation_service.h"
#include "core/util/routing/route_table.h"
#include "home/home_services.h"
#include "home/presentation/view/account_screens/forgot_pin_screen.h"
#include "home/presentation/view/account_screens/sign_up_screens.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/components/font_color_theme_dialog.h"
#include "home/presentation/view/progress_list/user_lesson_progress_status_list_screen.h"
#include "home/presentation/view/start_screens.h"
#include "home/presentation/view/support_requests/contact_dovrel_status_list_screen.h"
#include "support/accessibility_probe.h"
#include "support/fake_file_downloader.h"
#include "support/unnamed_interactive_widgets.h"
#include "support/welcome_lesson.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// Builds a route whose page is a bare label, for screens under test that need a route to a step
// they only link to.
Route stub(const char* name)
{
    // The lambda captures the pointer, so the name must outlive the route; the string literals
    // passed here do.
    return Route::page(QString(), [name] { return std::make_unique<QLabel>(name); });
}

struct MainScreen {
    const char* name;
    std::function<void(ScreenContext&)> open;
    // The screen says what it shows itself, so the screen reader must say nothing of it.
    bool speaksForItself = false;
};

// Lets gtest print a parameter as its name in failure messages.
void PrintTo(const MainScreen& screen, std::ostream* out) { *out << screen.name; }

// Pushes an unnamed route for screens built directly rather than through a routing helper.
void push(ScreenContext& context, std::function<std::unique_ptr<QWidget>()> build)
{
    context.navigator.push(Route::page(QString(), std::move(build)));
}

// A signed-in learner of the "HI" course whose lesson has one key-acquaintance sub-lesson, with
// home's screens registered as the application registers them.
class MainScreensAccessibilityTest : public WelcomeLessonTest, public ::testing::WithParamInterface<MainScreen> {
protected:
    void SetUp() override
    {
        WelcomeLessonTest::SetUp();
        // Set before startLessonAt, so the lesson and every screen opened later find this fake
        // downloader in the services.
        services.fileDownloader = &files;
        screens.root.resize(1280, 720);
        showActive(screens.root);
        // Opens the lesson the screens are pushed over; the first test checks that the top screen
        // is no longer "lesson", to show that something opened.
        startLessonAt(0, 1, "2");
    }
    void TearDown() override
    {
        // Keeps the bottom two entries that the lesson start leaves and drops whatever the test
        // pushed, so the base TearDown finds the stack as SetUp left it.
        while (screens.navigator.depth() > 2)
            screens.navigator.pop();
        WelcomeLessonTest::TearDown();
    }

    FakeFileDownloader files;
    // Held as a member, so the registration lasts for the whole test and ends with the fixture.
    Subscription homeScreens = registerHomeScreens(screens.context);
};

TEST(UnnamedInteractiveWidgetsTest, FindsAnIconOnlyButtonWithoutANameButNotOneTheScreenReaderIsNotShown)
{
    QWidget screen;
    auto* unnamed = new QPushButton(&screen);
    unnamed->setObjectName("eye");
    auto* named = new QPushButton(&screen);
    named->setAccessibleName("Show pin");
    auto* spokenByTheProgram = new QPushButton(&screen);
    hideFromScreenReader(*spokenByTheProgram);
    // Only the first button is reported: the second has an accessible name, and the third is
    // hidden from the screen reader. Each entry is the class name followed by the quoted
    // objectName.
    EXPECT_EQ(unnamedInteractiveWidgets(screen), QStringList({"QPushButton \"eye\""}));
}

TEST_P(MainScreensAccessibilityTest, NamesEveryElementALearnerCanReachOrUse)
{
    GetParam().open(screens.context);
    // Three virtual seconds let the screens finish delayed work, such as loading and moving the
    // focus, before they are inspected.
    scheduler.advance(3000);
    ASSERT_NE(screens.topScreen(), "lesson") << "nothing opened over the lesson";
    EXPECT_EQ(unnamedInteractiveWidgets(*screens.navigator.topWidget()), QStringList()) << GetParam().name;
}

// A screen reader says the named groups around a newly focused element before it: a group
// named like the element makes the learner hear the screen's name twice.
TEST_P(MainScreensAccessibilityTest, NamesTheFocusedElementOnlyOnceWithTheGroupsAroundIt)
{
    GetParam().open(screens.context);
    scheduler.advance(3000);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << GetParam().name;
    const QString name = accessibleElement(focused).name;
    // Walks from the focused widget's parent up to the top; an empty name ends the loop at once,
    // because there is nothing to repeat.
    for (QWidget* group = focused->parentWidget(); group && !name.isEmpty(); group = group->parentWidget())
        EXPECT_NE(accessibleElement(group).name, name) << GetParam().name << ": " << group->metaObject()->className();
}

// Where the screen speaks for itself the focused element has nothing to say: no name, and a
// role the screen reader does not say either.
TEST_P(MainScreensAccessibilityTest, TheScreenReaderFindsAFocusedElementNamedUnlessTheScreenSpeaksForItself)
{
    GetParam().open(screens.context);
    scheduler.advance(3000);
    if (GetParam().speaksForItself) {
        EXPECT_EQ(focusedElement(), silentFocus) << GetParam().name;
        return;
    }
    // screenReaderFocus searches from the root window rather than asking the focused widget, so it
    // reflects what the screen reader finds.
    const AccessibleElement focused = screenReaderFocus(screens.root);
    EXPECT_TRUE(focused.focused) << GetParam().name;
    EXPECT_FALSE(focused.name.isEmpty()) << GetParam().name;
}

// The name generator replaces spaces with underscores because gtest parameter names may contain
// only letters, digits and underscores; "sign up step 2" becomes sign_up_step_2.
INSTANTIATE_TEST_SUITE_P(
    Screens, MainScreensAccessibilityTest,
    ::testing::Values(
        MainScreen{"login", [](ScreenContext& context) { context.navigator.push(SessionScreens::loginScreen(false)); }},
        MainScreen{"sign up",
                   [](ScreenContext& context) {
                       push(context, [&context] {
                           return std::make_unique<SignUpScreen1>(
                               context, SignUpScreenRoutes{[](const UserDetailsEntity&) { return stub("step 2"); }});
                       });
                   }},
        MainScreen{"sign up step 2",
                   [](ScreenContext& context) {
                       push(context, [&context] { return std::make_unique<SignUpScreen2>(context, UserDetailsEntity{}); });
                   }},
        MainScreen{"forgot pin",
                   [](ScreenContext& context) {
                       push(context, [&context] { return std::make_unique<ForgotPinScreen>(context); });
                   }},
        MainScreen{"lesson list",
                   [](ScreenContext& context) {
                       // Ten lessons are stored before the route is built, so the list has rows to
                       // show.
                       StoredLessonCourse::storeLessons(10);
                       context.navigator.push(lessonListRoute(context));
                   },
                   true},
        MainScreen{"welcome",
                   [](ScreenContext& context) {
                       context.navigator.push(LessonScreens::buildWelcomeScreenForLessonStart(context));
                   },
                   true},
        MainScreen{"key acquaintance lesson",
                   [](ScreenContext& context) {
                       // Finds the key-acquaintance row by its name in the route table and pushes
                       // a page built by that row's builder, as the application's routing does.
                       for (const RouteTableRow& row : routeTable())
                           if (row.name == "LessonTypeName.KEY_ACQUAINTANCE")
                               push(context, [&row, &context] { return row.screen.builder()(context); });
                   },
                   true},
        // A course without help keys: its status text is heard.
        MainScreen{"help keys",
                   [](ScreenContext& context) { context.navigator.push(LessonScreens::helpKeysScreen(context, [] {})); }},
        MainScreen{"games list",
                   [](ScreenContext& context) {
                       context.navigator.push(LessonScreens::gameAndTestTypeLessonList(context, LessonListCategory::games));
                   },
                   true},
        MainScreen{"test summary",
                   [](ScreenContext& context) {
                       // Summary screens take their figures directly, here an accuracy of 80 and a
                       // speed of 20.
                       context.navigator.push(LessonScreens::testSummary(context, {.accuracy = 80, .speed = 20}));
                   },
                   true},
        MainScreen{"game summary",
                   [](ScreenContext& context) {
                       context.navigator.push(LessonScreens::gameSummary(context, GameSummaryArguments{}));
                   },
                   true},
        MainScreen{"progress",
                   [](ScreenContext& context) {
                       push(context, [&context] {
                           return std::make_unique<UserLessonProgressStatusListScreen>(
                               context, ProgressListRoutes{[](const QString&) { return stub("attempts"); }});
                       });
                   }},
        MainScreen{"support request list",
                   [](ScreenContext& context) {
                       push(context, [&context] {
                           return std::make_unique<ContactDovrelStatusListScreen>(
                               context, ContactDovrelStatusListRoutes{[] { return stub("new"); },
                                                                      [](qint64) { return stub("details"); }});
                       });
                   }},
        MainScreen{"new support request",
                   [](ScreenContext& context) { context.navigator.push(LessonScreens::newSupportRequest(context)); }},
        MainScreen{"dubious keys dialog",
                   [](ScreenContext& context) { context.navigator.push(LessonScreens::dubiousKeysDialog(context)); }},
        MainScreen{"theme dialog",
                   [](ScreenContext& context) {
                       // The theme dialog opens through its own static helper on the navigator
                       // rather than through a route.
                       FontColorThemeDialog::show(context.navigator, context.theme, *context.services.speech);
                   },
                   true}),
    [](const ::testing::TestParamInfo<MainScreen>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
