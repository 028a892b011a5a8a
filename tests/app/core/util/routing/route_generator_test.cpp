/*
 * Checks RouteGenerator: each known name opens its own screen widget on an unnamed route with
 * focus set, the same name twice builds two screens, setRouteScreenBuilder replaces and then
 * restores one name's screen, and unknown names open an error page whose Back button returns. The
 * fixture wires fake scheduler, clock, keyboard, audio and speech into a ScreenContext over a
 * StackNavigator whose bottom route is "Lesson list screen".
 */
#include "core/util/routing/route_generator.h"
#include "core/util/routing/route_table.h"

#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/fake_audio_player.h"
#include "support/fake_keyboard.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/manual_clock.h"
#include "support/virtual_scheduler.h"
#include "support/thrown_message.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class RouteGeneratorTest : public ::testing::Test {
protected:
    RouteGeneratorTest()
    {
        showActive(root);
        // The bottom route that popUntil and the error page's Back return to; depth 1 means only
        // it remains.
        navigator.push(Route::page("Lesson list screen", [] { return std::make_unique<QLabel>("list"); }));
    }

    FakeStores stores;
    FontColorThemeController theme;
    // The lesson screens that have landed start on these (and never get past their first frame).
    VirtualScheduler scheduler;
    ManualClock clock{WallTime(std::chrono::seconds(1'700'000'000)), &scheduler};
    FakeKeyboard keyboard;
    FakeAudioPlayerFactory audioPlayers{scheduler};
    FakeTextToSpeechFactory speech;
    // Members are built in declaration order, so everything whose address is taken here is
    // declared above, and routes, which holds context, comes last and is destroyed first.
    PlatformServices services{.scheduler = &scheduler,
                              .clock = &clock,
                              .keyboard = &keyboard,
                              .audioPlayers = &audioPlayers,
                              .speech = &speech};
    QWidget root;
    StackNavigator navigator{root};
    ScreenContext context{services, navigator, theme};
    RouteGenerator routes{context};
};

TEST_F(RouteGeneratorTest, EveryNameOpensItsOwnScreenOnAnUnnamedRoute)
{
    // The order of this table must match RouteGenerator::routeNames(), which is compared with it
    // after the loop.
    const std::pair<const char*, const char*> table[] = {
        {"LessonTypeName.SENTENCE_PRACTICE", "SentencePractice"},
        {"LessonTypeName.WORD_PRACTICE_REINFORCEMENT", "WordPracticeReinforcement"},
        {"LessonTypeName.SENTENCE_TEST", "SentenceTest"},
        {"LessonTypeName.WORD_EDITING_TEST", "WordEditingTest"},
        {"LessonTypeName.WORD_PRACTICE", "WordPractice"},
        {"LessonTypeName.CHARACTER_TEST", "CharacterTest"},
        {"LessonTypeName.CHARACTER_PRACTICE", "CharacterPractice"},
        {"LessonTypeName.WORD_TEST", "WordTest"},
        {"LessonTypeName.CHARACTER_ACQUAINTANCE", "CharacterAcquaintance"},
        {"LessonTypeName.KEY_ACQUAINTANCE", "KeyAcquaintance"},
        {"LessonTypeName.WORD_NAVIGATION_ACQUAINTANCE", "WordNavigationAcquaintance"},
        {"LessonTypeName.HELP", "Help"},
        {"LessonTypeName.NAVIGATION_ACQUAINTANCE", "NavigationAcquaintance"},
        {"LessonTypeName.CHARACTER_NAVIGATION_ACQUAINTANCE", "CharacterNavigationAcquaintance"},
        {"LessonTypeName.CHARACTER_NAVIGATION_TEST", "CharacterNavigationTest"},
        {"LessonTypeName.WORD_NAVIGATION_TEST", "WordNavigationTest"},
        {"LessonTypeName.WORD_EDITING_PRACTICE", "WordEditingPractice"},
        {"LessonTypeName.LINE_NAVIGATION_PRACTICE", "LineNavigationPractice"},
        {"LessonTypeName.LINE_EDITING_TEST", "LineEditingTest"},
        {"LessonTypeName.LINE_NAVIGATION_TEST", "LineNavigationTest"},
        {"LessonTypeName.CHARACTER_EDITING_ACQUAINTANCE", "CharacterEditingAcquaintance"},
        {"LessonTypeName.CHARACTER_EDITING_TEST", "CharacterEditingTest"},
        {"LessonTypeName.NAVIGATION_PRACTICE", "NavigationPractice"},
        {"LessonTypeName.CHARACTER_WITHOUT_KANA_MATRA_PRACTICE", "CharacterWithoutKanaMatraPractice"},
        {"LessonTypeName.CHARACTER_NAVIGATION_PRACTICE", "CharacterNavigationPractice"},
        {"LessonTypeName.CHARACTER_EDITING_PRACTICE", "CharacterEditingPractice"},
        {"DifficultyTypeName.CHARACTER_FALLING", "CharacterFalling"},
        {"DifficultyTypeName.CHARACTER_INPUT", "CharacterInput"},
        {"DifficultyTypeName.WORD_INPUT", "WordInput"},
        {"DifficultyTypeName.WORD_PUZZLE", "WordPuzzle"},
        {"GameSummary", "GameSummary"},
        {"LessonTypeName.WORD_NAVIGATION_PRACTICE", "WordNavigationPractice"},
        {"LessonTypeName.WORD_PRACTICE_WITH_STEPS", "WordPracticeWithSteps"},
    };
    QStringList names;
    for (const auto& [name, screen] : table) {
        names << name;
        navigator.push(routes.generateRoute(name));
        EXPECT_EQ(navigator.topWidget()->objectName(), screen) << name;
        // Generated routes carry an empty name.
        EXPECT_EQ(navigator.routeNames().back(), "") << name;
        EXPECT_TRUE(focusedElement().focused) << name;
    }
    EXPECT_EQ(RouteGenerator::routeNames(), names);
    // Pops every generated screen, leaving only the bottom route.
    navigator.popUntil("Lesson list screen");
    EXPECT_EQ(navigator.depth(), 1);
}

// Screens are not reused: the second push gets a new widget with the same object name.
TEST_F(RouteGeneratorTest, SameNameTwiceMakesTwoScreens)
{
    navigator.push(routes.generateRoute("LessonTypeName.HELP"));
    QWidget* first = navigator.topWidget();
    navigator.push(routes.generateRoute("LessonTypeName.HELP"));
    EXPECT_NE(navigator.topWidget(), first);
    EXPECT_EQ(navigator.topWidget()->objectName(), first->objectName());
}

// The object name shows whether the builder was handed the very context the generator was made
// with.
TEST_F(RouteGeneratorTest, ARouteOpensTheScreenItsLayerSetsAndTheStandInAgainOnceItIsCleared)
{
    setRouteScreenBuilder("LessonTypeName.HELP", [this](ScreenContext& builtWith) {
        auto screen = std::make_unique<QLabel>("help");
        screen->setObjectName(&builtWith == &context ? "HelpScreen" : "built with another context");
        return screen;
    });
    navigator.push(routes.generateRoute("LessonTypeName.HELP"));
    EXPECT_EQ(navigator.topWidget()->objectName(), "HelpScreen");
    // Replacing one name's builder leaves other names on their own screens.
    navigator.push(routes.generateRoute("LessonTypeName.WORD_TEST"));
    EXPECT_EQ(navigator.topWidget()->objectName(), "WordTest");

    // An empty builder restores the screen the name opened before.
    setRouteScreenBuilder("LessonTypeName.HELP", {});
    navigator.push(routes.generateRoute("LessonTypeName.HELP"));
    EXPECT_EQ(navigator.topWidget()->objectName(), "Help");

    // Only names the generator knows can be given a builder; any other name throws with this
    // message.
    EXPECT_EQ(thrownMessage([] { setRouteScreenBuilder("LessonTypeName.ANY_OF", {}); }),
              "No route is called LessonTypeName.ANY_OF");
}

TEST_F(RouteGeneratorTest, UnknownNamesOpenTheErrorPageWithABackControl)
{
    // Matching is exact: wrong letter case, an empty name, a trailing space and the bottom route's
    // own name all count as unknown.
    for (const char* name : {"lessontypename.word_practice", "", "LessonTypeName.ANY_OF", "Lesson list screen",
                             "LessonTypeName.HELP ", "DifficultyTypeName.AUDIO"}) {
        navigator.push(routes.generateRoute(name));
        EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Error route", true})) << name;
        EXPECT_EQ(accessibleNamesWithin(navigator.topWidget()), QStringList({"Error route", "Back", "Error route", "Error route"}));
        auto* back = navigator.topWidget()->findChild<QToolButton*>();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(accessibleElement(back).role, QAccessible::Button);
        // Clicking Back pops the error page, so each pass starts again at depth 1.
        back->click();
        EXPECT_EQ(navigator.depth(), 1) << name;
    }
}

}  // namespace
