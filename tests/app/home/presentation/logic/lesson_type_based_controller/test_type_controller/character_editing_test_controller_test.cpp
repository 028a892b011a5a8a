/*
 * Runs CharacterEditingTestController on stored tasks through the shared TestLesson fixture. Each
 * task's preloaded text is trimmed into the box with the sub-task's starting cursor, keys edit it,
 * and answerAfter submits after a number of seconds, which sets the marks and the speed.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/character_editing_test_controller.h"

#include "support/log_capture.h"
#include "test_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr std::uint64_t backspaceKey = 4294967304;
constexpr std::uint64_t f7Key = 4294969351;

class CharacterEditingTestTest : public testing::TestLesson<CharacterEditingTestController> {
protected:
    // Builds a sub-task that expects the given text, with the box cursor starting at the given
    // offset.
    static testing::StoredSubTask subTask(const QString& expected, int cursor)
    {
        return {.expectedInput = expected, .instruction = "Make it " + expected, .infoSuccess = "Good",
                .infoSuccessAudio = "good.mp3", .startingCursorPos = cursor};
    }
};

// Backspace at 3 turns sad into sa. The second sub-task starts on an empty box, and the second
// task's " ask\t" trims to ask with the cursor at 0, so typing fl there gives flask, for three
// marks of three.
TEST_F(CharacterEditingTestTest, EachTaskStartsOnItsOwnTrimmedTextAndALaterSubTaskOnAnEmptyBox)
{
    fx.storeTasks("S1", {{.instruction = "Edit the word",
                          .subTasks = {subTask("sa", 3), subTask("lad", 0)},
                          .preloadedText = "  sad "},
                         {.instruction = "Edit this one", .subTasks = {subTask("flask", 0)}, .preloadedText = " ask\t"}});
    start();
    EXPECT_EQ(box().text(), "sad");
    EXPECT_EQ(box().typedCharacters(), (QStringList{"s", "a", "d"}));
    EXPECT_EQ(box().cursor(), 3);
    EXPECT_EQ(box().lastCursorOffset(), 3);

    fx.keyboard.tap(backspaceKey);
    answerAfter(3);
    // The edited text stays in view while the success plays.
    ASSERT_NE(successPlaying(), nullptr);
    EXPECT_EQ(box().text(), "sa");
    hearEverything(3);
    EXPECT_TRUE(box().text().isEmpty());
    EXPECT_TRUE(box().typedCharacters().isEmpty());

    type("lad");
    answerAfter(3);
    hearEverything(3);
    EXPECT_EQ(box().text(), "ask");
    EXPECT_EQ(box().typedCharacters(), (QStringList{"a", "s", "k"}));
    EXPECT_EQ(box().cursor(), 0);
    EXPECT_EQ(box().lastCursorOffset(), 0);

    type("fl");
    EXPECT_EQ(box().text(), "flask");
    answerAfter(3);
    EXPECT_EQ(Constants::marksObtained, 3);
    EXPECT_EQ(Constants::totalAttempted, 3);
}

// a b is judged as ab, so the blank is ignored. The speed of 9 fits the box's three characters
// over 4 s: 3 / 5 words in 4 / 60 minutes is 9.
TEST_F(CharacterEditingTestTest, BlanksDoNotCountButTheSpeedMeasuresTheBoxAsItStands)
{
    fx.storeTasks("S1", {{.instruction = "Join them", .subTasks = {subTask("ab", 3)}, .preloadedText = "a b"}});
    testing::LogCapture log;
    start();
    // No F7 here: nothing is spelt.
    const auto spoken = fx.spokenTexts().size();
    fx.keyboard.tap(f7Key);
    hearEverything(3);
    EXPECT_EQ(fx.spokenTexts().size(), spoken);

    answerAfter(4);
    EXPECT_EQ(controller->subtaskStatusList(), (std::vector<SubLessonStatus>{{100.0, 9}}));
    const QStringList lines = log.lines(LogChannel::Developer);
    EXPECT_TRUE(lines.contains(u"Expected input is ab User input is ab"_s));
    EXPECT_TRUE(lines.contains(u"Success"_s));
}

}  // namespace
}  // namespace tavrinex
