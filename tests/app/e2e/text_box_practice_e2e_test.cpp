/*
 * Runs lesson 6 of the English course taught in Marathi through its character navigation practice.
 * Arrow keys move a cursor through the word in a text box, and each move is answered with speech,
 * a recording or a beep. The fixture's helpers count what the fakes have produced so far, so each
 * check compares a count taken before a key with one taken after it. When the practice ends, the
 * test waits for a completed progress record for sub-lesson 2007 on the fake server, then reads
 * its row from the local progress table.
 */
#include "application_end_to_end.h"
#include "core/util/keys/named_keys.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_navigation_practice_controller.h"
#include "home/presentation/view/lesson_type_based_screens/text_box_lesson_screen.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// Left and Right key codes in the form keyboard.tap takes.
constexpr std::uint64_t leftKey = 4294968066;
constexpr std::uint64_t rightKey = 4294968067;

class TextBoxPracticeEndToEndTest : public ApplicationEndToEndTest {
protected:
    QStringList spoken() const
    {
        QStringList texts;
        for (const auto& engine : speech.engines())
            texts << engine->spokenTexts();
        return texts;
    }
    // Counts how often the named asset was played across every fake player, so a new beep shows up
    // as a higher count.
    int played(const QString& asset) const
    {
        int count = 0;
        for (const auto& player : players.players())
            count += int(player->playedAssets().count(asset));
        return count;
    }
    // Every recording started so far.
    int recordingsPlayed() const
    {
        // Sums the byte buffers given to each player, one buffer for each recording started.
        int count = 0;
        for (const auto& player : players.players())
            count += int(player->playedBytes().size());
        return count;
    }
    QString topScreen(Application& application) const
    {
        return application.navigator().topWidget()->objectName();
    }
};

// Lesson 6 of the Marathi-instruction English course, from the lesson list to its stored progress.
TEST_F(TextBoxPracticeEndToEndTest, LessonSixMovesThroughItsTextByArrowsAndStoresItsProgress)
{
    Application application(services, root);
    logInAndChooseEnglishMarathi();
    ASSERT_NO_FATAL_FAILURE(openLessonFromTheList(application, 5, "CharacterNavigationPractice"));
    auto& screen = static_cast<TextBoxLessonScreen&>(*application.navigator().topWidget());
    auto& box = static_cast<CharacterNavigationPracticeController&>(screen.controller()).textBox();
    // Long enough for the lesson's opening audio to finish before the first key.
    runFor(10000);
    ASSERT_EQ(box.text(), "salad");
    EXPECT_EQ(box.cursor(), 0);
    EXPECT_EQ(focusedLabelText(), QStringLiteral("6. अक्षरांमध्ये फिरणे"));

    // Returns only the texts spoken after this key, by slicing from the count taken before it.
    const auto answer = [&](std::uint64_t key) {
        const auto before = spoken().size();
        keyboard.tap(key);
        runFor(8000);
        return spoken().mid(before);
    };
    // Wrong: the cursor cannot move left of the start, and the warning is heard.
    const int recordings = recordingsPlayed();
    // Left at cursor 0 cannot move, so the answer is wrong and a warning recording plays.
    answer(leftKey);
    EXPECT_EQ(box.cursor(), 0);
    EXPECT_GT(recordingsPlayed(), recordings);
    // Right from the start reaches the letter after s, and that letter is spoken.
    EXPECT_TRUE(answer(rightKey).contains("a"));
    // The second sub-task starts before the last letter: Right reaches the end and beeps.
    EXPECT_EQ(box.cursor(), 4);
    const int beeps = played("sound/beep.mp3");
    answer(rightKey);
    EXPECT_GT(played("sound/beep.mp3"), beeps);
    EXPECT_EQ(box.cursor(), 2);
    answer(leftKey);

    // The practice has ended once another screen is on top.
    ASSERT_TRUE(hearUntil([&] { return topScreen(application) != "CharacterNavigationPractice"; }));
    const auto sentCompleted = [&] {
        for (const auto& request : server.requests("POST", "user_progress_trackings"))
            if (request.body.find("2007") != std::string::npos && request.body.find("completed") != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(hearUntil(sentCompleted));
    const auto rows = HomeRemoteDatasource::instance().database().query(
        "SELECT status FROM user_progress_table WHERE sublesson_id = '2007'");
    ASSERT_FALSE(rows.empty());
}

}  // namespace
