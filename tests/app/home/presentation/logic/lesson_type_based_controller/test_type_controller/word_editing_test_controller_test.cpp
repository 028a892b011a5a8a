/*
 * Drives WordEditingTestController through the TestLesson fixture. Each test stores tasks with
 * preloaded text and sub-tasks, then calls start(). It taps keys on the fake keyboard and advances
 * the virtual scheduler so speech and success audio can finish. The checks read the edit box's
 * text, cursor and typed-character record, the speech heard, the mark and attempt counts in
 * Constants, and the per-sub-task status list. start() must come after storeTasks, because the
 * box's first text is the stored task's preloaded text.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/word_editing_test_controller.h"

#include "test_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Key identifiers as the fake keyboard receives them; the two modifier values are held with press
// and release around a tap rather than tapped themselves.
constexpr std::uint64_t leftKey = 4294968066, deleteKey = 4294967423, backspaceKey = 4294967304, f2Key = 4294969346,
                        f7Key = 4294969351, leftShift = 8589934850, leftControl = 8589934848;

class WordEditingTestTest : public testing::TestLesson<WordEditingTestController> {
protected:
    // Builds a sub-task whose instruction is derived from the expected input, e.g. subTask("xyz")
    // gives "Make it xyz"; the success text and audio are the same for every sub-task, so success
    // playback can be waited for in the same way.
    static testing::StoredSubTask subTask(const QString& expected)
    {
        return {.expectedInput = expected, .instruction = "Make it " + expected, .infoSuccess = "Good",
                .infoSuccessAudio = "good.mp3"};
    }
    // The box's record of typed characters, joined, must equal its text, and its last recorded
    // cursor offset must equal its cursor; this is called after each change so the record is shown
    // to keep pace with every edit.
    void expectBoxInStep()
    {
        EXPECT_EQ(box().typedCharacters().join(QString()), box().text());
        EXPECT_EQ(box().lastCursorOffset(), box().cursor());
    }
};

TEST_F(WordEditingTestTest, ATasksSubTasksGoOnEditingItsTrimmedTextAndTheNextTaskStartsOnItsOwn)
{
    // "  abc def  " is trimmed to "abc def", 7 characters, so the cursor starts at 7; the expected
    // inputs have no blank, and since blanks do not count, "abc defg" meets "abcdefg".
    fx.storeTasks("S1", {{.instruction = "Edit", .subTasks = {subTask("abcdefg"), subTask("abcdefgh")},
                          .preloadedText = "  abc def  "},
                         {.instruction = "Edit more", .subTasks = {subTask("xyz")}, .preloadedText = " xyz "}});
    start();
    EXPECT_EQ(box().text(), "abc def");
    EXPECT_EQ(box().cursor(), 7);
    EXPECT_EQ(box().lastCursorOffset(), 7);
    expectBoxInStep();

    // Typing "g" at the end gives "abc defg", which answers the first sub-task.
    type("g");
    answerAfter(3);
    ASSERT_NE(successPlaying(), nullptr);
    // A key during the success still edits the answer's text where it stands.
    type("h");
    EXPECT_EQ(box().text(), "abc defgh");
    expectBoxInStep();
    // After the success audio the second sub-task starts on the text as it was left, "abc defgh",
    // with the cursor at its end, 9.
    hearEverything(3);
    ASSERT_TRUE(state().subTask);
    EXPECT_EQ(state().subTask->expectedInput, "abcdefgh");
    EXPECT_EQ(box().text(), "abc defgh");
    EXPECT_EQ(box().cursor(), 9);
    expectBoxInStep();

    // The "h" typed during the success already meets "abcdefgh", so answering at once succeeds;
    // the second task then starts from its own trimmed text, " xyz " giving "xyz" with the cursor
    // at 3.
    answerAfter(3);
    hearEverything(3);
    EXPECT_EQ(box().text(), "xyz");
    EXPECT_EQ(box().cursor(), 3);
    expectBoxInStep();
    EXPECT_EQ(Constants::marksObtained, 2);
    EXPECT_EQ(Constants::totalAttempted, 2);
}

// The Left tap puts the cursor before "c", so "x" is inserted there, giving "abxc" with the cursor
// at 3; 299 ms is one short of the 300 ms delay, so nothing is heard until the rest is played.
TEST_F(WordEditingTestTest, TypingIsHeardAfter300MsDeleteAtTheEndSaysNothingAndShiftF2F7AndControlEnterDoNothing)
{
    fx.storeTasks("S1", {{.instruction = "Edit", .subTasks = {subTask("abxc")}, .preloadedText = "abc"}});
    start();
    fx.keyboard.tap(leftKey);
    hearEverything(2);
    // The number of texts heard so far, so that only what is spoken later is compared.
    const auto heard = fx.spokenTexts().size();
    fx.keyboard.tap('x');
    EXPECT_EQ(box().text(), "abxc");
    EXPECT_EQ(box().cursor(), 3);
    fx.scheduler.advance(299);
    EXPECT_EQ(fx.spokenTexts().size(), heard);
    hearEverything(2);
    EXPECT_EQ(fx.spokenTexts().mid(heard), QStringList{u"x"_s});

    fx.keyboard.tap(4294968069);  // End
    hearEverything(2);
    // At the end of the text, Delete removes nothing, and none of the keys that follow may speak,
    // edit, count an attempt or open a welcome screen.
    const auto beforeDelete = fx.spokenTexts().size();
    fx.keyboard.tap(deleteKey);
    fx.keyboard.tap(f7Key);
    fx.keyboard.press(leftShift);
    fx.keyboard.tap(f2Key);
    fx.keyboard.release(leftShift);
    fx.keyboard.press(leftControl);
    fx.keyboard.tap(testing::enterKey);
    fx.keyboard.release(leftControl);
    hearEverything(3);
    EXPECT_EQ(fx.spokenTexts().size(), beforeDelete);
    EXPECT_EQ(box().text(), "abxc");
    EXPECT_EQ(Constants::totalAttempted, 0);
    EXPECT_TRUE(welcomeScreens.empty());
}

TEST_F(WordEditingTestTest, BlanksDoNotCountCaseDoesAndTheSpeedCountsThePreloadedText)
{
    // The trimmed text "the  cat satdown" has 16 characters; with blanks not counted it already
    // equals "the cat sat down", so the first answer scores 100.
    fx.storeTasks("S1", {{.instruction = "Edit", .subTasks = {subTask("the cat sat down"), subTask("the cat sat down")},
                          .preloadedText = " the  cat satdown "}});
    start();
    answerAfter(12);
    hearEverything(3);
    // A capital letter is another letter.
    fx.keyboard.tap(4294968070);  // Home
    fx.keyboard.tap(4294968067);  // Right
    fx.keyboard.tap(backspaceKey);
    fx.keyboard.press(leftShift);
    fx.keyboard.tap('t');
    fx.keyboard.release(leftShift);
    hearEverything(2);
    EXPECT_EQ(box().text(), "The  cat satdown");
    answerAfter(3);
    // 16 units in 12 s: (16 / 5) / (12 / 60) = 16.
    ASSERT_EQ(controller->subtaskStatusList().size(), 2u);
    EXPECT_EQ(controller->subtaskStatusList()[0], (SubLessonStatus{100.0, 16}));
    EXPECT_EQ(controller->subtaskStatusList()[1].accuracy, 0.0);
}

TEST_F(WordEditingTestTest, RemovedTextIsSpokenWithoutThePunctuationsNames)
{
    // spokenForm names "." as "full stop"; Backspace removes the "." of "ab.", and the removed
    // text must be heard as the bare mark, not its name.
    fx.storeTasks("S1", {{.instruction = "Edit", .subTasks = {subTask("ab")}, .preloadedText = "ab."}});
    LessonSettings named = settings();
    named.speech.spokenForm = [](const QString& text) { return text == u"."_s ? u"full stop"_s : text; };
    start(named);
    fx.keyboard.tap(backspaceKey);
    hearEverything(2);
    EXPECT_EQ(box().text(), "ab");
    EXPECT_TRUE(fx.spokenTexts().contains(u"."_s));
    EXPECT_FALSE(fx.spokenTexts().contains(u"full stop"_s));
}

}  // namespace
}  // namespace tavrinex
