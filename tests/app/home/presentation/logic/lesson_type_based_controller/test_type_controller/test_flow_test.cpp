// The flow every test shares, on the character, word and sentence tests.
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/character_test_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/sentence_test_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/word_test_controller.h"
#include "support/event_loop_wait.h"
#include "support/log_capture.h"
#include "test_lesson.h"

#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Runs one body for each of the character, word and sentence test controllers over the shared test
// lesson. Two flags pick the expectations that differ between them.
template <typename Controller>
class TestFlowTest : public testing::TestLesson<Controller> {
protected:
    // Only the character test keeps the keyboard blocked one more second after its sub-lesson's
    // last success.
    static constexpr bool characterTest = std::is_same_v<Controller, CharacterTestController>;
    // Only the word test writes no marks line to the developer log.
    static constexpr bool logsMarks = !std::is_same_v<Controller, WordTestController>;
};

using TestTypes = ::testing::Types<CharacterTestController, WordTestController, SentenceTestController>;
TYPED_TEST_SUITE(TestFlowTest, TestTypes);

TYPED_TEST(TestFlowTest, ANotLastSubLessonSavesItsMeansAndOpensTheNextWelcomeScreen)
{
    this->storeTask("S1", {"abcdefghij", "xyz"});
    this->start();
    this->type("abcdefghij");
    this->answerAfter(12.5);
    this->hearEverything(3);
    this->type("abcdefghij");
    this->answerAfter(8);

    // The first answer is right in 12.5 s; the second (ten letters for "xyz") is wrong in 8 s.
    // That gives accuracies 100 and 0 and speeds 10 and 15, so one mark for two attempts.
    EXPECT_EQ(this->controller->subtaskStatusList(), (std::vector<SubLessonStatus>{{100.0, 10}, {0.0, 15}}));
    EXPECT_EQ(Constants::marksObtained, 1);
    EXPECT_EQ(Constants::totalAttempted, 2);
    this->hearEverything(3);
    // The next welcome opens only once the last success has been heard, and not as a lesson start.
    // No summary opens, since S1 is not the last sub-lesson.
    ASSERT_TRUE(testing::waitUntil([&] { return !this->welcomeScreens.empty(); }));
    EXPECT_EQ(this->welcomeScreens, std::vector<bool>{false});
    EXPECT_EQ(Constants::currentSubLessonIndex, 1);
    EXPECT_FALSE(this->handlerAdded);
    EXPECT_TRUE(this->summaries.empty());
    // The saved means are accuracy (100+0)/2 = 50 and speed (10+15)/2 = 12.5, with no score and
    // the lesson not completed.
    const auto rows = this->progressRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].sublesson_id, "S1");
    EXPECT_EQ(rows[0].lesson_completed, 0);
    EXPECT_EQ(rows[0].accuracy, 50.0);
    EXPECT_EQ(rows[0].speed, 12.5);
    EXPECT_EQ(rows[0].score, 0.0);
    // A wrong answer hears the same success as a right one.
    EXPECT_EQ(this->plays("I/good.mp3"), 2);
}

TYPED_TEST(TestFlowTest, TheSuccessFollowsAnAnswerWithTheKeyboardBlockedUntilItHasBeenHeard)
{
    this->storeTask("S1", {"a", "b"});
    this->start();
    this->type("x");
    this->answerAfter(2);
    testing::FakeAudioPlayer* success = this->successPlaying();
    ASSERT_NE(success, nullptr);
    // The evaluation is over as soon as its success starts; only the block remains.
    EXPECT_FALSE(Constants::evaluationInProgress);
    EXPECT_TRUE(Constants::keyboardBlocked);
    EXPECT_TRUE(this->state().showSubTaskInfoSuccess);
    // Another sub-task follows: the answer stays in view through its success.
    EXPECT_EQ(this->box().text(), "x");
    EXPECT_TRUE(this->box().typedCharacters().isEmpty());
    // Enter during the success is not judged, so there is still one attempt.
    this->fx.keyboard.tap(testing::enterKey);
    this->fx.scheduler.advance(100);
    EXPECT_EQ(Constants::totalAttempted, 1);

    // Once the success has been heard, the keyboard frees, the box empties and the next sub-task,
    // "b", replaces the task.
    success->finishPlaying();
    this->fx.scheduler.runPending();
    EXPECT_FALSE(Constants::keyboardBlocked);
    EXPECT_TRUE(this->box().text().isEmpty());
    ASSERT_TRUE(this->state().subTask);
    EXPECT_EQ(this->state().subTask->expectedInput, "b");
    EXPECT_FALSE(this->state().task);
    EXPECT_FALSE(this->state().showSubTaskInfoSuccess);

    // The sub-lesson's last answer empties the box as its success begins.
    this->hearEverything(3);
    this->type("b");
    this->answerAfter(3);
    success = this->successPlaying();
    ASSERT_NE(success, nullptr);
    EXPECT_TRUE(this->box().text().isEmpty());
    success->finishPlaying();
    this->fx.scheduler.runPending();
    // The character test keeps the keyboard blocked a second longer, the others do not.
    EXPECT_EQ(Constants::keyboardBlocked, this->characterTest);
    // The extra block lasts exactly 1000 ms.
    this->fx.scheduler.advance(999);
    EXPECT_EQ(Constants::keyboardBlocked, this->characterTest);
    this->fx.scheduler.advance(1);
    EXPECT_FALSE(Constants::keyboardBlocked);
}

TYPED_TEST(TestFlowTest, TheLastSubLessonHandsItsMeansToTheSummaryWhoseRetryStartsTheLessonAgain)
{
    // The second and last sub-lesson starts with 4 marks of 5 already counted. Answers right,
    // wrong and right make 6 of 8.
    Constants::currentSubLessonIndex = 1;
    Constants::marksObtained = 4;
    Constants::totalAttempted = 5;
    this->storeTask("S2", {"ab", "cd", "ef"});
    testing::LogCapture log;
    this->start();
    for (const QString& typed : {u"ab"_s, u"xx"_s, u"ef"_s}) {
        this->type(typed);
        this->answerAfter(4);
        this->hearEverything(3);
    }

    ASSERT_EQ(this->summaries.size(), 1u);
    // Each answer is two units in 4 s, a speed of 6, so the summary gets mean speed 6 and accuracy
    // 200/3.
    EXPECT_EQ(this->summaries[0].accuracy, 200.0 / 3);
    EXPECT_EQ(this->summaries[0].speed, 6.0);
    EXPECT_EQ(Constants::marksObtained, 6);
    EXPECT_EQ(Constants::totalAttempted, 8);
    EXPECT_EQ(log.lines(LogChannel::Developer).contains(u"Marks obtained is 6 out of 8"_s), this->logsMarks);
    // The summary saves the lesson; the test saves nothing of its last sub-lesson.
    this->fx.scheduler.advance(1000);
    EXPECT_TRUE(this->progressRows().empty());
    EXPECT_TRUE(testing::sharedTestServer().requests("POST", "user_progress_trackings").empty());
    EXPECT_EQ(this->fx.navigator.topWidget()->objectName(), "summary");

    // The test's screen has gone by the time the learner retries.
    this->controller.reset();
    // Retry goes back to the first sub-lesson with a lesson-start welcome, over the lesson list
    // and the lesson route.
    this->summaries[0].onRetry();
    EXPECT_EQ(Constants::currentSubLessonIndex, 0);
    EXPECT_EQ(this->welcomeScreens, std::vector<bool>{true});
    EXPECT_EQ(this->fx.navigator.routeNames(), QStringList({lessonListRouteName, QString()}));
}

TYPED_TEST(TestFlowTest, TheSummarysNextStepLeadsOnAfterTheTestHasGone)
{
    Constants::currentSubLessonIndex = 1;
    this->storeTask("S2", {"a"});
    this->start();
    this->type("a");
    this->answerAfter(2);
    this->hearEverything(3);
    ASSERT_EQ(this->summaries.size(), 1u);
    this->controller.reset();
    // Lesson 7 is the course's last here: the next step returns to the lesson list.
    this->summaries[0].onNext(this->fx.context);
    EXPECT_EQ(this->fx.navigator.routeNames(), QStringList{lessonListRouteName});
}

TYPED_TEST(TestFlowTest, AnAnswerIsTimedInWholeSecondsOnTimeAChangedWallClockCannotReverse)
{
    this->storeTask("S1", {"abc", "abc", "abc"});
    this->start();
    // Within its first second: no finite speed.
    this->fx.keyboard.tap('a');
    this->answerAfter(0.9);
    this->hearEverything(3);
    // The wall clock is put back an hour before the next answer, which still gets a positive speed
    // of 18, so its time does not come from that clock.
    this->fx.clock.set(this->fx.clock.now() - std::chrono::hours(1));
    this->type("abc");
    this->answerAfter(2);
    this->hearEverything(3);
    this->type("abc");
    this->answerAfter(12.9);
    const std::vector<int> speeds = [&] {
        std::vector<int> all;
        for (const SubLessonStatus& answer : this->controller->subtaskStatusList())
            all.push_back(answer.speed);
        return all;
    }();
    EXPECT_EQ(speeds, (std::vector<int>{0, 18, 2}));
}

TYPED_TEST(TestFlowTest, NeitherEnterWithoutASubTaskNorShiftF2LeavesTheTestStuckOrSkipsIt)
{
    // The first sub-lesson has no tasks, so loading fails, and Enter leaves no block, no
    // evaluation and no attempt.
    this->fx.runSubLessons({"S-without-tasks", "S2"});
    this->start();
    ASSERT_FALSE(this->state().loadedOk);
    this->fx.keyboard.tap(testing::enterKey);
    this->fx.scheduler.advance(100);
    EXPECT_FALSE(Constants::keyboardBlocked);
    EXPECT_FALSE(Constants::evaluationInProgress);
    EXPECT_EQ(Constants::totalAttempted, 0);

    // This held-key tap neither opens a welcome screen nor moves to the next sub-lesson, and the
    // key handler stays attached.
    this->fx.keyboard.press(8589934850);
    this->fx.keyboard.tap(4294969346);
    this->fx.keyboard.release(8589934850);
    this->hearEverything(10);
    EXPECT_TRUE(this->welcomeScreens.empty());
    EXPECT_EQ(Constants::currentSubLessonIndex, 0);
    EXPECT_TRUE(this->handlerAdded);
}

}  // namespace
}  // namespace tavrinex
