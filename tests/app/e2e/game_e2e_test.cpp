/*
 * Plays the falling game of lesson eight through the whole application: it logs in, picks the
 * course three places below the prompt, opens the eighth row and lands on the game screen. START
 * and typed answers drive the game, and the test checks the sounds that each right or wrong answer
 * plays. It then checks the summary's grade and that it is spoken once, and that Enter leads to
 * the next lesson's welcome screen. The fixture's own runUntil and runFor hide the base ones, so
 * the test's waits leave the game's clock sounding.
 */
#include "application_end_to_end.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "core/util/start_btn_for_games/start_button_for_games.h"
#include "home/presentation/view/game_type_based_screens/game_answer_box.h"
#include "core/util/content/content_file.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/base_screens/welcome_to_sub_lesson_screen.h"
#include "home/presentation/view/game_type_based_screens/game_screen.h"
#include "home/presentation/view/game_type_based_screens/game_summary_screen.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"

#include <QFile>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// runUntil and runFor here are not virtual overrides, so base helpers such as hearUntil still call
// the base runFor, which ends the clock as well.
class GameEndToEndTest : public ApplicationEndToEndTest {
protected:
    // Virtual time goes on; every utterance and every sound but the step's clock ends (the
    // falling game's clock only sounds; its time limit is the fall).
    bool runUntil(const std::function<bool()>& done)
    {
        return waitUntil([&] {
            runFor(20);
            return done();
        }, std::chrono::seconds(120));
    }
    // Time goes in 20 ms steps and a remainder rounds up: 1900 ms is 95 steps and 30 ms is 2. The
    // vectors are copied because finishing a sound may add a player.
    void runFor(int milliseconds)
    {
        for (int passed = 0; passed < milliseconds; passed += 20) {
            scheduler.advance(20);
            for (const auto& engine : std::vector(speech.engines()))
                if (engine->isSpeaking())
                    engine->finishSpeaking();
            for (const auto& player : std::vector(players.players()))
                if (player->state() == PlayerState::playing && !isClock(*player))
                    player->finishPlaying();
        }
    }
    // A player is the clock when the last bytes it was given are the falling start sound; a player
    // that never played is not the clock.
    bool isClock(const FakeAudioPlayer& player) const
    {
        return !player.playedBytes().empty() && player.playedBytes().back() == sound("falling_text_start.wav");
    }
    static QByteArray sound(const QString& fileName)
    {
        // The dereference needs the downloaded course's folder to exist; a missing file gives
        // empty bytes.
        const QString folder = *courseContentFolder(AppDirectories::applicationSupport(), QStringLiteral("en_mr"),
                                                    {"sound_configurations", "audios"});
        QFile file(toFileSystemPath(folder + fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static int timesPlayed(const FakeAudioPlayer& player, const QByteArray& bytes)
    {
        // Counts exact byte matches among everything this player was given.
        return int(std::count(player.playedBytes().begin(), player.playedBytes().end(), bytes));
    }
    // Types the answer and Enter once the step listens.
    void answer(const char* text)
    {
        // One answer spans 3000 ms of virtual time: 1900 ms for the step to start listening, then
        // 1100 ms for its sound. Each character is tapped as its own code.
        runFor(1900);
        for (const char* character = text; *character; ++character)
            keyboard.tap(std::uint64_t(*character));
        keyboard.tap(named_keys::enter.toString().toULongLong());
        runFor(1100);
    }
};

TEST_F(GameEndToEndTest, TheFallingGameOfLessonEightIsPlayedFromTheListToItsSummaryAndEnterLeadsToTheNextLesson)
{
    Application application(services, root);
    logInWithTheSampleAccount();
    // The list screen sits on top of an empty route once the login and course choice are done.
    ASSERT_TRUE(runUntil([&] { return application.navigator().routeNames() == QStringList({"Lesson list screen", ""}); }));
    press(Qt::Key_Tab);
    for (int down = 0; down < 3; ++down)
        press(Qt::Key_Down);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    auto& list = *static_cast<LessonListScreen*>(application.navigator().topWidget());
    ASSERT_TRUE(runUntil([&] { return list.rowsView() && QApplication::focusWidget() == list.rowsView()->row(0); }));
    // Seven presses move the focus from row 0 to row 7, the eighth lesson.
    for (int row = 0; row < 7; ++row)
        press(Qt::Key_Down);
    press(Qt::Key_Return);

    GameScreen* game = nullptr;
    // The assignment inside the condition keeps the screen that was found.
    ASSERT_TRUE(runUntil([&] { return (game = dynamic_cast<GameScreen*>(application.navigator().topWidget())); }));
    EXPECT_EQ(game->objectName(), "CharacterFallingGame");
    // The game speaks for itself: the screen reader finds its focus and nothing to say.
    EXPECT_EQ(focusedElement(), silentFocus);
    EXPECT_EQ(namesInAccessibleTree(*game), QStringList());

    // The instructions play to their end and START takes the focus.
    ASSERT_TRUE(runUntil([&] { return QApplication::focusWidget() == (QWidget*)game->startButton(); }));
    EXPECT_EQ(focusedElement(), silentFocus);
    press(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), (QWidget*)game->answerBox());
    EXPECT_EQ(focusedElement(), silentFocus);

    // The sample's sounds are tones, some alike: the right and wrong sounds are told by their player.
    const QByteArray relief = sound("falling_text_correct.wav");
    const QByteArray warning = sound("warning.wav");
    ASSERT_FALSE(relief.isEmpty());
    answer("a");
    // The right and wrong sounds share one player, found as the one that played the relief sound
    // once after "a". If several players did, the last one is kept.
    const FakeAudioPlayer* rightWrong = nullptr;
    for (const auto& player : players.players())
        if (timesPlayed(*player, relief) == 1)
            rightWrong = player.get();
    ASSERT_NE(rightWrong, nullptr);
    // A wrong key plays the warning on that same player and leaves the focus in the answer box.
    answer("x");
    EXPECT_EQ(timesPlayed(*rightWrong, warning), 1);
    EXPECT_EQ(QApplication::focusWidget(), (QWidget*)game->answerBox());
    for (const char* text : {"s", "d", "f", "j"})
        answer(text);
    // The relief sound plays five times, once each for "a", "s", "d", "f" and "j".
    EXPECT_EQ(timesPlayed(*rightWrong, relief), 5);

    ASSERT_TRUE(runUntil([&] { return dynamic_cast<GameSummaryScreen*>(application.navigator().topWidget()); }));
    // Every one of the five steps was answered right in the end: at or above the high slab (90).
    const QString grade = QStringLiteral("Test Score : Good Score");
    ASSERT_TRUE(runUntil([&] { return focusedLabelText() == grade; }));
    EXPECT_EQ(focusedElement(), silentFocus);
    // Only English engines are counted, so the grade must be heard exactly once in that voice.
    const auto timesHeard = [&] {
        int heard = 0;
        for (const auto& engine : speech.engines())
            if (engine->language() == "en-US")
                heard += int(engine->spokenTexts().count(grade));
        return heard;
    };
    ASSERT_TRUE(runUntil([&] { return timesHeard() == 1; }));

    // A new layout neither grades nor speaks again.
    root.resize(1000, 700);
    runFor(3000);
    EXPECT_EQ(timesHeard(), 1);

    keyboard.tap(named_keys::enter.toString().toULongLong());
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<WelcomeToSubLEssonScreen*>(application.navigator().topWidget()); }));
    EXPECT_EQ(Constants::currentLessonTitle, QString::fromUtf8("9. अंतिम चाचणी"));
}

}  // namespace
