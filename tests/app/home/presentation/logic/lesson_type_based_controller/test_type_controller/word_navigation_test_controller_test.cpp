/*
 * Tests WordNavigationTestController through the NavigationTestLesson fixture. A preloaded text
 * and sub-tasks with cursor positions are stored, and the cursor is placed directly on the box.
 * Key presses and releases are then fed to the fake keyboard, and the scheduler is advanced until
 * all speech is heard. The tests cover the one-position tolerance in grading, and what
 * Control+Left and Control+Right key-ups speak or beep. They also check where the cursor ends and
 * how each course's speech names punctuation.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/word_navigation_test_controller.h"

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"
#include "test_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr std::uint64_t leftKey = 4294968066;
constexpr std::uint64_t rightKey = 4294968067;
constexpr std::uint64_t controlKey = 8589934848;
constexpr std::uint64_t shiftKey = 8589934850;
constexpr std::uint64_t f3Key = 4294969347;

class WordNavigationTestTest : public testing::NavigationTestLesson<WordNavigationTestController> {
protected:
    // Sets a caret with no selection directly on the box, so no key handling runs for the move.
    void placeCursor(int offset) { box().setSelection(TextSelection::caret(offset)); }
    // Only Left's key-up is sent, with Control held; there is no press of Left, so the box makes
    // no word move of its own and the cursor change comes from the controller alone.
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
    // Five sub-tasks graded against 10; the loop answers at 8 to 12, and only 9, 10 and 11, within
    // one position, score 100.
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

TEST_F(WordNavigationTestTest, ControlShiftLeftCountsAsControlLeft)
{
    storeText("red fox jumps", {subTask(6, 0)});
    start();
    placeCursor(6);
    // Shift is held as well as Control, and the result must match the plain Control+Left case.
    fx.keyboard.press(shiftKey);
    fx.keyboard.press(controlKey);
    fx.keyboard.release(leftKey);
    fx.keyboard.release(controlKey);
    fx.keyboard.release(shiftKey);
    hearEverything(3);
    EXPECT_TRUE(fx.spokenTexts().contains("fo"));
    EXPECT_EQ(box().cursor(), 4);
}

TEST_F(WordNavigationTestTest, AnyKeyAtTheStartSpeaksTheFirstWordAndF3WhileBlockedDoesNothing)
{
    storeText("red fox", {subTask(1, 0), subTask(0, 0)});
    start();
    // With the cursor at 0, any key speaks the first word, "red".
    fx.keyboard.tap(leftKey);
    hearEverything(3);
    EXPECT_TRUE(fx.spokenTexts().contains("red"));

    placeCursor(0);
    // Enter answers the current sub-task, counted in totalAttempted; within 100 ms the keyboard is
    // blocked, and F3 tapped then must add no speech in the next 2100 ms.
    fx.keyboard.tap(testing::enterKey);
    fx.scheduler.advance(100);
    ASSERT_TRUE(Constants::keyboardBlocked);
    const QStringList spoken = fx.spokenTexts();
    fx.keyboard.tap(f3Key);
    fx.scheduler.advance(2100);
    EXPECT_EQ(fx.spokenTexts(), spoken);
    EXPECT_EQ(Constants::totalAttempted, 1);
}

// Control+arrow key-ups on a text with the cursor placed directly, as the box's own word moves
// are not this test's to make; the course's punctuation names apply.
struct ControlArrowCase {
    const char* name;
    QString course;
    QString text;
    int cursor;
    std::uint64_t arrow;
    // The word said; empty for a beep.
    QString heard;
    // Where the cursor must end; every Control+Right case here keeps the cursor where it was.
    int cursorAfter;
};

// gtest prints a case by its name alone.
void PrintTo(const ControlArrowCase& c, std::ostream* out) { *out << c.name; }

class WordNavigationControlArrowTest : public testing::NavigationTestLesson<WordNavigationTestController>,
                                       public ::testing::WithParamInterface<ControlArrowCase> {
protected:
    // What each engine said beyond the counts noted before.
    QStringList saidSince(const std::vector<qsizetype>& before) const
    {
        QStringList said;
        // Engines created after the snapshot have no entry in before, so all of their texts count
        // as new.
        for (std::size_t at = 0; at < fx.speech.engines().size(); ++at)
            said += fx.speech.engines()[at]->spokenTexts().mid(at < before.size() ? before[at] : 0);
        return said;
    }
    // One count per speech engine, in the same order as engines(), for saidSince to slice from.
    std::vector<qsizetype> saidSoFar() const
    {
        std::vector<qsizetype> counts;
        for (const auto& engine : fx.speech.engines())
            counts.push_back(engine->spokenTexts().size());
        return counts;
    }
    // Counts plays of the beep asset across every audio player created so far.
    int beeps() const
    {
        int count = 0;
        for (const auto& player : fx.audioPlayers.players())
            count += int(player->playedAssets().count(u"sound/beep.mp3"_s));
        return count;
    }
};

TEST_P(WordNavigationControlArrowTest, SaysTheWordReachedOrBeepsAndKeepsOrMovesTheCursor)
{
    const ControlArrowCase& c = GetParam();
    // The course is chosen first, so that courseSpeechSettings gives that course's punctuation
    // names when the settings are built below.
    fx.chooseCourse(c.course);
    fx.storeTasks("S1", {{.instruction = "Move",
                          .subTasks = {{.instruction = "Go", .startingCursorPos = 0, .expectedCursorPos = 0}},
                          .preloadedText = c.text}});
    LessonSettings named = settings();
    named.speech.spokenForm = courseSpeechSettings().spokenForm;
    start(named);
    box().setSelection(TextSelection::caret(c.cursor));
    // The snapshot is taken after start, so speech from the lesson's opening is not counted.
    const auto before = saidSoFar();

    fx.keyboard.press(controlKey);
    fx.keyboard.release(c.arrow);
    fx.keyboard.release(controlKey);
    hearEverything(3);

    const QStringList heard = saidSince(before);
    // An empty expected word means a beep and no speech at all.
    if (c.heard.isEmpty()) {
        EXPECT_EQ(beeps(), 1);
        EXPECT_TRUE(heard.isEmpty()) << heard.join(u'|').toStdString();
    } else {
        EXPECT_EQ(beeps(), 0);
        EXPECT_TRUE(heard.contains(c.heard)) << heard.join(u'|').toStdString();
    }
    EXPECT_EQ(box().cursor(), c.cursorAfter);
}

// Each case's name becomes its test name; e.g. "red, fox" at 4 beeps on Control+Left because the
// character before the cursor is a comma.
INSTANTIATE_TEST_SUITE_P(
    WordNavigationTest, WordNavigationControlArrowTest,
    ::testing::Values(ControlArrowCase{"NextWordKeepsItsPunctuation", "EN", "red fox. jumps", 1, rightKey, "fox.", 1},
                      ControlArrowCase{"NextWordFromTheLastBeeps", "EN", "red fox. jumps", 10, rightKey, "", 10},
                      ControlArrowCase{"PreviousWordAfterPunctuationBeeps", "EN", "red, fox", 4, leftKey, "", 4},
                      ControlArrowCase{"MarkNamedInEnglish", "EN", "a - b", 0, rightKey, "minus", 0},
                      ControlArrowCase{"MarkNamedInGerman", "DE", "a - b", 0, rightKey, "Minuszeichen", 0},
                      ControlArrowCase{"MarkAsItIsInHindi", "HI", "a - b", 0, rightKey, "-", 0}),
    [](const ::testing::TestParamInfo<ControlArrowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrinex
