/*
 * Runs a text-box test. judge marks and times each Enter answer and stores its accuracy and speed,
 * and the means of those become the sub-lesson's saved figures. After the lesson's last
 * sub-lesson, the summary screen replaces the lesson with those means. The status list and start
 * time belong to one controller, while the marks in Constants accumulate across sub-lessons.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/test_flow.h"

#include "core/util/routing/lesson_screens.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/test_scoring.h"
#include "platform/diagnostic_log.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

// Starts from default-constructed policies and overrides only the listed fields.
TestPolicy testPolicy()
{
    TestPolicy policy;
    LessonTypePolicy& lesson = policy.textBox.lesson;
    lesson.modifierRelease = ModifierRelease::counted;
    lesson.answerKeys = {QString(named_keys::enter)};
    lesson.extraPlayers = {LessonPlayer::beep, LessonPlayer::spellWord};
    lesson.subLessonSuccess = false;
    lesson.restartIdleOnMove = false;
    lesson.savesLastSubLesson = false;
    lesson.skipsSubLesson = false;
    policy.textBox.largeSubTaskSuccessText = false;
    return policy;
}

TestFlow::TestFlow(LessonServices& services, ScreenContext& screen, TestPolicy policy, LessonSettings settings)
    : TextBoxLessonController(services, screen, std::move(policy.textBox), std::move(settings)),
      logsMarks_(policy.logsMarks),
      answerEmptiesList_(policy.answerEmptiesList),
      // The first answer is timed from the test's start, loading and instructions included.
      testStartTime_(services.clock.steadyNow())
{
}

Judgement TestFlow::judge(const QString&)
{
    if (!record().subTask) {
        // Nothing on screen to answer: nothing is marked, and nothing stays blocked.
        Constants::keyboardBlocked = false;
        Constants::evaluationInProgress = false;
        return Judgement::handled;
    }
    const QString box = textBox().text();
    const bool right = isRightAnswer(*record().subTask, box);
    if (right)
        Constants::marksObtained += 1;
    Constants::totalAttempted += 1;
    logDeveloper(u"Idle scenario timer get cancelled"_s);
    idle().cancelTimer();
    // Taken from the current position before moveToNextTask_SubTask_SubLesson runs, so it
    // describes the answer just given.
    const bool lastAnswer = walk().nextCase() == WalkCase::lastSubTask;
    if (answerEmptiesList_ || lastAnswer)
        textBox().clearList();
    const SteadyTime now = services().clock.steadyNow();
    // A right answer scores 100 and a wrong one 0; e.g. 10 units typed 30 s after the previous
    // answer give (10/5)/(30/60) = 4 words per minute.
    subtaskStatusList_.push_back({right ? 100.0 : 0.0, answerSpeed(box.size(), now - testStartTime_)});
    // Resetting here times each answer from the one before it, not from the test's start.
    testStartTime_ = now;
    // At the sub-lesson's end the box empties as the success begins, otherwise once it is heard.
    if (lastAnswer)
        textBox().clearBox();
    moveToNextTask_SubTask_SubLesson();
    return Judgement::handled;
}

// The keyboard stays blocked until the success has been heard; the shortcut keys are free again.
void TestFlow::successStarted() { Constants::evaluationInProgress = false; }

void TestFlow::logAnswers() const
{
    QStringList answers;
    for (const SubLessonStatus& answer : subtaskStatusList_)
        answers << u"{accuracy: %1, speed: %2}"_s.arg(answer.accuracy).arg(answer.speed);
    logStandardOutput(u"["_s + answers.join(u", "_s) + u"]"_s);
}

double TestFlow::calculateAccuracy() const
{
    // Both means log the full answer list, so subLessonFigures logs it twice.
    logAnswers();
    return meanAccuracy(subtaskStatusList_);
}

double TestFlow::calculateWPM() const
{
    logAnswers();
    return meanSpeed(subtaskStatusList_);
}

SubLessonFigures TestFlow::subLessonFigures() { return {calculateAccuracy(), calculateWPM()}; }

void TestFlow::lessonCompleted()
{
    if (logsMarks_)
        logDeveloper(u"Marks obtained is %1 out of %2"_s.arg(Constants::marksObtained).arg(Constants::totalAttempted));
    moveToTestSummaryOnCompletionOfCurrentLesson();
}

void TestFlow::moveToTestSummaryOnCompletionOfCurrentLesson()
{
    // The context lives as long as the application; the summary outlives this controller.
    ScreenContext& context = screen();
    // Each screen's callback receives the context it runs in; retry restarts the lesson from its
    // first sub-lesson on a fresh welcome screen.
    TestSummaryArguments arguments{
        .onNext = [](ScreenContext& summary) { Constants::moveToNextLesson(summary); },
        .onRetry =
            [dispose = lifetime_.wrap([this] { disposeAudioObject(); }), &context]() mutable {
                dispose();
                Constants::currentSubLessonIndex = 0;
                context.navigator.pushReplacement(LessonScreens::buildWelcomeScreenForLessonStart(context));
            },
        .accuracy = calculateAccuracy(),
        .speed = calculateWPM(),
    };
    // The accuracy and speed above are computed while the arguments are built, from this
    // sub-lesson's answers only.
    context.navigator.pushReplacement(LessonScreens::testSummary(context, std::move(arguments)));
}

}  // namespace tavrinex
