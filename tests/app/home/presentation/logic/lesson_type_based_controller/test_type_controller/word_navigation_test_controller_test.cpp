#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/word_navigation_test_controller.h"

#include "test_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr std::uint64_t leftKey = 4294968066;
constexpr std::uint64_t controlKey = 8589934848;
constexpr std::uint64_t f3Key = 4294969347;

class WordNavigationTestTest : public testing::TestLesson<WordNavigationTestController> {
protected:
    static testing::StoredSubTask subTask(int start, int expected)
    {
        return {.instruction = u"Go to %1"_s.arg(expected), .infoSuccess = "Good", .infoSuccessAudio = "good.mp3",
                .startingCursorPos = start, .expectedCursorPos = expected};
    }
    void storeText(const QString& text, std::vector<testing::StoredSubTask> subTasks)
    {
        fx.storeTasks("S1", {{.instruction = "Move", .subTasks = std::move(subTasks), .preloadedText = text}});
    }
    void placeCursor(int offset) { box().setSelection(TextSelection::caret(offset)); }
    void controlLeftKeyUp()
    {
        fx.keyboard.press(controlKey);
        fx.keyboard.release(leftKey);
        fx.keyboard.release(controlKey);
        hearEverything(3);
    }
};

TEST_F(WordNavigationTestTest, TheCursorIsRightWithinOnePositionOfTheExpectedOne)
{
    storeText("the quick brown fox", std::vector<testing::StoredSubTask>(5, subTask(0, 10)));
    start();
    for (const int cursor : {8, 9, 10, 11, 12}) {
        placeCursor(cursor);
        answerAfter(2);
        hearEverything(3);
    }
    std::vector<double> accuracies;
    for (const SubLessonStatus& status : controller->subtaskStatusList())
        accuracies.push_back(status.accuracy);
    EXPECT_EQ(accuracies, (std::vector<double>{0.0, 100.0, 100.0, 100.0, 0.0}));
}

TEST_F(WordNavigationTestTest, ControlLeftSpeaksThePartBeforeTheCursorAndMovesToTheWordStart)
{
    storeText("red fox jumps", {subTask(6, 0)});
    start();
    // Only the key-ups: the offsets they read are set directly, not by the box's own word moves.
    placeCursor(6);
    controlLeftKeyUp();
    EXPECT_TRUE(fx.spokenTexts().contains("fo"));
    EXPECT_FALSE(fx.spokenTexts().contains("fox"));
    EXPECT_EQ(box().cursor(), 4);
    controlLeftKeyUp();
    EXPECT_TRUE(fx.spokenTexts().contains("fox"));
    EXPECT_EQ(box().cursor(), 4);
}

TEST_F(WordNavigationTestTest, AnyKeyAtTheStartSpeaksTheFirstWordAndF3WhileBlockedDoesNothing)
{
    storeText("red fox", {subTask(1, 0), subTask(0, 0)});
    start();
    fx.keyboard.tap(leftKey);
    hearEverything(3);
    EXPECT_TRUE(fx.spokenTexts().contains("red"));

    placeCursor(0);
    fx.keyboard.tap(testing::enterKey);
    fx.scheduler.advance(100);
    ASSERT_TRUE(Constants::keyboardBlocked);
    const QStringList spoken = fx.spokenTexts();
    fx.keyboard.tap(f3Key);
    fx.scheduler.advance(2100);
    EXPECT_EQ(fx.spokenTexts(), spoken);
    EXPECT_EQ(Constants::totalAttempted, 1);
}

}  // namespace
}  // namespace tavrinex
