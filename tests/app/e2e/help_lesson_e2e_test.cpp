/*
 * Logs in with the English–Marathi course and opens lesson 2's welcome screen. It then opens the
 * games-and-tests list with F10 and leaves it with a double F4. A double F8 moves to the help
 * lesson, and Enter opens its Help screen. There a wrong key must be heard as a warning and F1 as
 * an appreciation. A message counts as heard if any speech engine spoke one of its texts or any
 * player played the exact bytes of one of its recordings.
 */
#include "application_end_to_end.h"

#include <algorithm>
#include "core/util/common_functions/common_function_util.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "home/presentation/view/base_screens/game_and_test_type_lesson_list_screen.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"
#include "home/presentation/view/lesson_type_based_screens/help_type_screen/help_screen.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// These codes go to keyboard.tap as they are, in the same number space as the named_keys values
// converted with toULongLong below.
constexpr std::uint64_t f1Key = 4294969345;
constexpr std::uint64_t f4Key = 4294969348;
constexpr std::uint64_t f8Key = 4294969352;
constexpr std::uint64_t f10Key = 4294969354;

using HelpLessonEndToEndTest = ApplicationEndToEndTest;

TEST_F(HelpLessonEndToEndTest, GamesListFromAWelcomeScreenThenTheHelpLessonWithAWrongAndARightKey)
{
    Application application(services, root);
    logInAndChooseEnglishMarathi();
    LessonListScreen* list = nullptr;
    ASSERT_TRUE(hearUntil([&] {
        list = dynamic_cast<LessonListScreen*>(application.navigator().topWidget());
        // Waiting for row 0 to hold focus makes the single Down land on row 1, which is lesson 2.
        return list && list->rowsView() && QApplication::focusWidget() == list->rowsView()->row(0);
    }));
    // Lesson 2's welcome screen waits for Enter, so F10 opens the list there.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_TRUE(hearUntil([&] { return application.navigator().depth() == 2; }));
    scheduler.advance(1000);

    keyboard.tap(f10Key);
    GameAndTestTypeLessonListScreen* games = nullptr;
    ASSERT_TRUE(hearUntil([&] {
        games = dynamic_cast<GameAndTestTypeLessonListScreen*>(application.navigator().topWidget());
        return games != nullptr;
    }));
    // The F4 taps are sent only once the list's controller has its keyboard handler, so they are
    // not sent before the screen listens.
    ASSERT_TRUE(hearUntil([&] { return games->controller().keyboardHandlerAdded(); }));
    // Two F4 taps 300 ms apart make a double press; depth falling back to 2 shows the list was
    // closed onto the welcome screen.
    keyboard.tap(f4Key);
    scheduler.advance(300);
    keyboard.tap(f4Key);
    ASSERT_TRUE(hearUntil([&] { return application.navigator().depth() == 2; }));
    EXPECT_EQ(Constants::navigationState, NavigationState::before_f10_f11);
    scheduler.advance(1500);

    // The double F8 is judged by its effect: the current lesson title becomes the help lesson's.
    keyboard.tap(f8Key);
    scheduler.advance(300);
    keyboard.tap(f8Key);
    ASSERT_TRUE(hearUntil([&] { return Constants::currentLessonTitle == QStringLiteral("2. हेल्प मार्गदर्शक"); }));
    scheduler.advance(1000);
    keyboard.tap(named_keys::enter.toString().toULongLong());
    ASSERT_TRUE(hearUntil([&] { return dynamic_cast<Help*>(application.navigator().topWidget()) != nullptr; }));
    scheduler.advance(3000);

    // A feedback message heard: one of the category's recordings played, or its text spoken.
    const auto heard = [&](const QStringList& texts, const QStringList& audios) {
        // Spoken text is checked first, across every engine made so far.
        for (const auto& engine : speech.engines())
            for (const QString& text : texts)
                if (engine->spokenTexts().contains(text))
                    return true;
        for (const QString& audio : audios) {
            QByteArray bytes;
            // A recording that cannot be read raises AppError, and that file is skipped instead of
            // failing the test.
            try {
                bytes = CommonFunctionUtil::shared().getFileFromPath(Constants::getRightWrongAudioMessagePath(), audio);
            } catch (const AppError&) {
                continue;
            }
            for (const auto& player : players.players())
                if (std::ranges::find(player->playedBytes(), bytes) != player->playedBytes().end())
                    return true;
        }
        return false;
    };
    keyboard.tap('q');
    ASSERT_TRUE(hearUntil([&] { return heard(Constants::listOfWarningMsg, Constants::listOfWarningAudio); }));
    // F1 is tapped only after the keyboard unblocks, so it does not arrive while the warning still
    // blocks input.
    ASSERT_TRUE(hearUntil([&] { return !Constants::keyboardBlocked; }));
    keyboard.tap(f1Key);
    ASSERT_TRUE(hearUntil([&] { return heard(Constants::listOfAppreciationMsg, Constants::listOfAppreciationAudio); }));
}

}  // namespace
