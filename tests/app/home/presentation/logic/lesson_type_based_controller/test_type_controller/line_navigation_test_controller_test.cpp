/*
 * Drives the line-navigation test: the stored text's bar-separated pieces show trimmed, one per
 * line, in the box, while the controller keeps a line index of its own. Up and Down move that
 * index and speak its piece exactly as stored. Any other key, a modifier's release included, puts
 * back the box's text, its caret at the starting position, and the index.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/line_navigation_test_controller.h"

#include "test_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr std::uint64_t upKey = 4294968068;
constexpr std::uint64_t downKey = 4294968065;
constexpr std::uint64_t shiftKey = 8589934850;
constexpr std::uint64_t controlKey = 8589934848;

class LineNavigationTestTest : public testing::NavigationTestLesson<LineNavigationTestController> {
protected:
    // The modifier's release comes after the key's tap, and the controller takes that release as a
    // key of its own.
    void tapHeld(std::uint64_t modifier, std::uint64_t key)
    {
        fx.keyboard.press(modifier);
        fx.keyboard.tap(key);
        fx.keyboard.release(modifier);
        hearEverything(3);
    }
};

TEST_F(LineNavigationTestTest, UpAndDownSpeakThePiecesAsStoredAndEveryOtherKeyPutsTheBoxBack)
{
    storeText(" one |two| three", {subTask(1, 9)});
    start();
    EXPECT_EQ(box().text(), "one\ntwo\nthree");
    EXPECT_EQ(box().cursor(), 1);
    EXPECT_EQ(controller->currentLineIndex(), 1);

    // Down moves the index from 1 to 2, the last piece. The box's caret moves a line down to
    // column 1, which is position 5.
    fx.keyboard.tap(downKey);
    hearEverything(3);
    EXPECT_EQ(fx.spokenTexts().back(), " three");
    EXPECT_EQ(box().cursor(), 5);
    // Control adds nothing: Control+Down is Down, and the last line is said again. (Control's
    // own release is a key like any other and puts the box back.)
    fx.keyboard.press(controlKey);
    fx.keyboard.tap(downKey);
    hearEverything(3);
    EXPECT_EQ(fx.spokenTexts().count(" three"), 2);
    EXPECT_EQ(controller->currentLineIndex(), 2);
    fx.keyboard.release(controlKey);
    EXPECT_EQ(controller->currentLineIndex(), 1);

    for (const std::uint64_t key : {4294968066ull, 4294968067ull, 4294968070ull, 4294968069ull, 97ull, 4294967305ull,
                                    4294969351ull}) {
        SCOPED_TRACE(key);
        fx.keyboard.tap(downKey);
        fx.keyboard.tap(key);
        hearEverything(2);
        EXPECT_EQ(box().text(), "one\ntwo\nthree");
        EXPECT_EQ(box().selection(), TextSelection::caret(1));
        EXPECT_EQ(controller->currentLineIndex(), 1);
    }
    fx.keyboard.tap(downKey);
    // The release of the held Shift also puts back the caret and the index.
    tapHeld(shiftKey, downKey);
    EXPECT_EQ(box().selection(), TextSelection::caret(1));
    EXPECT_EQ(controller->currentLineIndex(), 1);
}

TEST_F(LineNavigationTestTest, TheLineIndexStartsAtTheStartingPositionAndSaysNothingOutsideTheLines)
{
    storeText("one|two|three", {subTask(5, 0)});
    start();
    EXPECT_EQ(controller->currentLineIndex(), 5);
    const qsizetype spoken = fx.spokenTexts().size();
    // Down from index 5, already past the last line, leaves it at 5, and the two Ups bring it to
    // 3. None of 5, 4 or 3 is a line, so nothing is spoken.
    fx.keyboard.tap(downKey);
    fx.keyboard.tap(upKey);
    fx.keyboard.tap(upKey);
    hearEverything(3);
    EXPECT_EQ(controller->currentLineIndex(), 3);
    EXPECT_EQ(fx.spokenTexts().size(), spoken);
    fx.keyboard.tap(upKey);
    hearEverything(3);
    EXPECT_EQ(fx.spokenTexts().back(), "three");
}

TEST_F(LineNavigationTestTest, OneLineWithoutBarsAndALaterSubTaskWithoutABoxAnsweringAtZero)
{
    storeText("just one", {subTask(0, 0), subTask(3, 0)});
    start();
    fx.keyboard.tap(upKey);
    hearEverything(3);
    EXPECT_EQ(fx.spokenTexts().back(), "just one");
    fx.keyboard.tap(downKey);
    hearEverything(3);
    EXPECT_EQ(fx.spokenTexts().back(), "just one");
    // Both sub-tasks expect position 0, so an answer at once is right. After the first answer, the
    // next sub-task has no task and an empty box with its cursor at 0.
    answerAfter(2);
    hearEverything(3);
    EXPECT_FALSE(state().task.has_value());
    EXPECT_TRUE(box().text().isEmpty());
    EXPECT_EQ(box().cursor(), 0);
    answerAfter(2);
    EXPECT_EQ(Constants::marksObtained, 2);
}

}  // namespace
}  // namespace tavrinex
