/*
 * Runs CharacterNavigationTestController through NavigationTestLesson. The task text is trimmed
 * into the box, and each sub-task places the cursor at its start. Enter is right only when the
 * cursor, or a selection's base, is at the expected offset. Key-ups restore the trimmed text, and
 * arrows speak what lies at or after the cursor.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/character_navigation_test_controller.h"

#include "support/log_capture.h"
#include "test_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr std::uint64_t backspaceKey = 4294967304;
constexpr std::uint64_t leftKey = 4294968066;
constexpr std::uint64_t rightKey = 4294968067;
constexpr std::uint64_t shiftKey = 8589934850;
constexpr std::uint64_t controlKey = 8589934848;

class CharacterNavigationTestTest : public testing::NavigationTestLesson<CharacterNavigationTestController> {
protected:
    // Sets a collapsed selection directly, so an answer position can be placed without any key
    // handling.
    void placeCursor(int offset) { box().setSelection(TextSelection::caret(offset)); }
    void withHeld(std::uint64_t modifier, std::uint64_t key)
    {
        fx.keyboard.press(modifier);
        fx.keyboard.tap(key);
        fx.keyboard.release(modifier);
    }
};

// subTask takes the start offset and then the expected offset. Answers at 7, 6 and 8 against 7
// give one mark of three, and each sub-task shows the trimmed text again.
TEST_F(CharacterNavigationTestTest, OnlyTheExactPositionIsRightAndEachSubTaskStartsOnTheTaskText)
{
    storeText("  the quick fox ", {subTask(0, 7), subTask(2, 7), subTask(9, 7)});
    start();
    for (const auto& [start, answeredAt] : std::vector<std::pair<int, int>>{{0, 7}, {2, 6}, {9, 8}}) {
        SCOPED_TRACE(answeredAt);
        EXPECT_EQ(box().text(), "the quick fox");
        EXPECT_EQ(box().cursor(), start);
        placeCursor(answeredAt);
        answerAfter(2);
        hearEverything(3);
    }
    EXPECT_EQ(Constants::marksObtained, 1);
    EXPECT_EQ(Constants::totalAttempted, 3);
    ASSERT_EQ(controller->subtaskStatusList().size(), 3u);
    EXPECT_EQ(controller->subtaskStatusList()[0].accuracy, 100.0);
    EXPECT_EQ(controller->subtaskStatusList()[1].accuracy, 0.0);
    EXPECT_EQ(controller->subtaskStatusList()[2].accuracy, 0.0);
}

// Backspace from 5 deletes a character, but its key-up restores the text and leaves the cursor at
// 4.
TEST_F(CharacterNavigationTestTest, KeyUpsPutTheTrimmedTextBackAndKeepTheCursorOrSelectionAsTheRulesSay)
{
    storeText(" abcdefghij ", {subTask(5, 3)});
    start();
    fx.keyboard.tap(backspaceKey);
    EXPECT_EQ(box().text(), "abcdefghij");
    EXPECT_EQ(box().cursor(), 4);

    // Shift+Right collapses at its base.
    withHeld(shiftKey, rightKey);
    EXPECT_EQ(box().selection(), TextSelection::caret(4));

    // Shift+Left keeps the selection the box made, also through Shift's own release, which is
    // skipped; Enter judges its base.
    placeCursor(3);
    withHeld(shiftKey, leftKey);
    EXPECT_EQ(box().selection(), (TextSelection{3, 2}));
    answerAfter(2);
    EXPECT_EQ(Constants::marksObtained, 1);
}

// With Shift and Control held, Left selects back from 8 to the word start at 4.
TEST_F(CharacterNavigationTestTest, ControlShiftLeftCountsAsShiftLeftAndKeepsTheWordSelected)
{
    storeText("abc defgh", {subTask(8, 8)});
    start();
    const qsizetype spoken = fx.spokenTexts().size();
    fx.keyboard.press(shiftKey);
    fx.keyboard.press(controlKey);
    fx.keyboard.tap(leftKey);
    fx.keyboard.release(controlKey);
    fx.keyboard.release(shiftKey);
    hearEverything(3);
    EXPECT_EQ(box().selection(), (TextSelection{8, 4}));
    // Not Control+Left: no word is said.
    EXPECT_EQ(fx.spokenTexts().size(), spoken);
}

// From 2 in red fox, Right lands on the blank, which is said as space; Control+Right speaks the
// text up to the next blank.
TEST_F(CharacterNavigationTestTest, ArrowsSpeakTheSyllableAtTheCursorAndControlArrowsTheTextToTheNextBlank)
{
    storeText("red fox", {subTask(2, 0)});
    start();
    fx.keyboard.tap(rightKey);
    hearEverything(3);
    EXPECT_TRUE(fx.spokenTexts().contains("space"));
    withHeld(controlKey, rightKey);
    hearEverything(3);
    EXPECT_TRUE(fx.spokenTexts().contains("fox"));
    // The box's own Control+Right went to "fox"; nothing puts it back.
    EXPECT_EQ(box().cursor(), 4);
}

// A first sub-task starting at 4 in the three-character abc makes the load fail: the state is
// started, no longer loading and not loaded, and the developer log carries the flow's load error
// text.
TEST_F(CharacterNavigationTestTest, AFirstStartBeyondTheTextFailsTheLoadALaterOneIsClamped)
{
    storeText("abc", {subTask(4, 0)});
    testing::LogCapture log;
    start();
    EXPECT_TRUE(state().started && !state().loading && !state().loadedOk);
    EXPECT_TRUE(log.lines(LogChannel::Developer)
                    .contains(u"Exception accur in fetchTaskAndSubTaskData "_s +
                              QString::fromLatin1(NavigationTestFlow::loadErrorText)));
}

// The first answer, at 1 against 0, is wrong. The second sub-task's start of 40 is clamped to 3,
// which is also its expected offset, so it gives the one mark.
TEST_F(CharacterNavigationTestTest, ALaterSubTaskBeyondTheTextStartsAtItsEnd)
{
    storeText("abc", {subTask(1, 0), subTask(40, 3)});
    start();
    answerAfter(2);
    hearEverything(3);
    EXPECT_EQ(box().text(), "abc");
    EXPECT_EQ(box().cursor(), 3);
    answerAfter(2);
    EXPECT_EQ(Constants::marksObtained, 1);
}

// Twenty characters over 60 s, at five characters a word, give 4.
TEST_F(CharacterNavigationTestTest, TheSpeedCountsTheTaskText)
{
    storeText("abcdefghij klmnopqrs", {subTask(0, 0)});
    start();
    answerAfter(60);
    EXPECT_EQ(controller->subtaskStatusList(), (std::vector<SubLessonStatus>{{100.0, 4}}));
}

}  // namespace
}  // namespace tavrinex
