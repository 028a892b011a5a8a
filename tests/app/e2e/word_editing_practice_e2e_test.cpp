/*
 * Runs lesson 6 of the English course taught in Marathi past its first three sub-lessons to the
 * word editing and word navigation practices. It checks the text box and its cursor after keys
 * pressed with and without modifiers. skipTo leaves each sub-lesson with Shift+F2 and presses
 * Enter on the next welcome screen, so the sub-lessons are visited in their order. lessonOn casts
 * the top screen's controller to the practice type the test expects there. answerHeard judges each
 * key by whether a new recording started within eight seconds. At the end, the test waits for the
 * completed record of sub-lesson 3120 on the fake server and for its row in the local table.
 */
#include "application_end_to_end.h"
#include "core/util/keys/named_keys.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_editing_practice_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_navigation_practice_controller.h"
#include "home/presentation/view/lesson_type_based_screens/text_box_lesson_screen.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// Key codes in the form keyboard.tap and keyboard.press take; controlKey and shiftKey are held
// down around another key.
constexpr std::uint64_t leftKey = 4294968066;
constexpr std::uint64_t rightKey = 4294968067;
constexpr std::uint64_t homeKey = 4294968070;
constexpr std::uint64_t controlKey = 8589934848;
constexpr std::uint64_t shiftKey = 8589934850;
constexpr std::uint64_t f2Key = 4294969346;
constexpr std::uint64_t sKey = 115;

class WordEditingPracticeEndToEndTest : public ApplicationEndToEndTest {
protected:
    int recordingsPlayed() const
    {
        int count = 0;
        for (const auto& player : players.players())
            count += int(player->playedBytes().size());
        return count;
    }
    QString topScreen(Application& application) const
    {
        return application.navigator().topWidget()->objectName();
    }
    // Both casts are unchecked: the top widget must be a text box lesson screen whose controller
    // has the given type.
    template <typename Controller>
    Controller& lessonOn(Application& application)
    {
        auto& screen = static_cast<TextBoxLessonScreen&>(*application.navigator().topWidget());
        return static_cast<Controller&>(screen.controller());
    }
    // Shift+F2 leaves the sub-lesson; Enter on its successor's welcome screen opens it.
    bool skipTo(Application& application, const QString& next)
    {
        const QString current = topScreen(application);
        // Shift is held only around the F2 tap.
        keyboard.press(shiftKey);
        keyboard.tap(f2Key);
        keyboard.release(shiftKey);
        // The welcome screen follows the progress save.
        if (!hearUntil([&] { return topScreen(application) != current; }))
            return false;
        // Gives the welcome screen time to play its audio before Enter is pressed.
        runFor(10000);
        keyboard.tap(named_keys::enter.toString().toULongLong());
        return hearUntil([&] { return topScreen(application) == next; });
    }
    // A key answered, its feedback heard: whether a feedback recording played.
    bool answerHeard(std::uint64_t key, std::optional<std::uint64_t> modifier = std::nullopt)
    {
        const int before = recordingsPlayed();
        // The modifier goes down before the key and comes up after it, as a held key would.
        if (modifier)
            keyboard.press(*modifier);
        keyboard.tap(key);
        if (modifier)
            keyboard.release(*modifier);
        runFor(8000);
        // Only whether some recording started is judged, not which recording it was.
        return recordingsPlayed() > before;
    }
};

// Lesson 6 of the Marathi-instruction English course: its word editing and word navigation
// practice, from the lesson list to the stored progress.
TEST_F(WordEditingPracticeEndToEndTest, LessonSixEditsAWordMovesByWordsAndStoresItsProgress)
{
    Application application(services, root);
    logInAndChooseEnglishMarathi();
    ASSERT_NO_FATAL_FAILURE(openLessonFromTheList(application, 5, "CharacterNavigationPractice"));
    runFor(10000);
    ASSERT_TRUE(skipTo(application, "CharacterEditingPractice"));
    ASSERT_TRUE(skipTo(application, "LineNavigationPractice"));
    ASSERT_TRUE(skipTo(application, "WordEditingPractice"));

    auto& editing = lessonOn<WordEditingPracticeController>(application);
    runFor(10000);
    ASSERT_EQ(editing.textBox().text(), "cat");
    EXPECT_EQ(focusedLabelText(), QStringLiteral("6. अक्षरांमध्ये फिरणे"));
    // Exact: the lesson writes the key at the cursor.
    EXPECT_TRUE(answerHeard(sKey));
    EXPECT_EQ(editing.textBox().text(), "cats");
    // Once the s is accepted, the next sub-task expects Enter.
    ASSERT_EQ(editing.record().subTask->expectedInput, "Enter");
    // Cursor: Home is no answer, Enter at the start is.
    keyboard.tap(homeKey);
    EXPECT_TRUE(answerHeard(named_keys::enter.toString().toULongLong()));
    ASSERT_EQ(editing.record().subTask->expectedInput, "cat");

    ASSERT_TRUE(skipTo(application, "WordNavigationPractice"));
    auto& navigation = lessonOn<WordNavigationPracticeController>(application);
    runFor(10000);
    ASSERT_EQ(navigation.textBox().text(), "a red hat here");
    // Control+Right moves by one word, for example from 0 to 2, where red starts in "a red hat
    // here".
    EXPECT_TRUE(answerHeard(rightKey, controlKey));
    EXPECT_EQ(navigation.textBox().cursor(), 2);
    // Without Control the cursor goes back.
    EXPECT_TRUE(answerHeard(leftKey));
    EXPECT_EQ(navigation.textBox().cursor(), 2);
    EXPECT_TRUE(answerHeard(rightKey, controlKey));
    EXPECT_TRUE(answerHeard(leftKey, controlKey));

    ASSERT_TRUE(hearUntil([&] { return topScreen(application) != "WordNavigationPractice"; }));
    const auto sentCompleted = [&] {
        for (const auto& request : server.requests("POST", "user_progress_trackings"))
            if (request.body.find("3120") != std::string::npos && request.body.find("completed") != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(hearUntil(sentCompleted));
    const auto rows = HomeRemoteDatasource::instance().database().query(
        "SELECT status FROM user_progress_table WHERE sublesson_id = '3120'");
    ASSERT_FALSE(rows.empty());
}

}  // namespace
