/*
 * Runs the three-box navigation practice. Keys get a course-language identity, judge checks the
 * press count and then the expected key, and the extras choose the highlighted box and label the
 * boxes in German or English. isAutoMode_ together with the walk at task 0, sub-task 0 marks the
 * introduction; during it keys are not judged, and the instruction's end blocks the keyboard and
 * moves on. doublePress judges a double F4 with tapCount_ set to 2, gated by the shared Constants
 * flags.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/navigation_practice_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/expected_key_code.h"
#include "platform/diagnostic_log.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

NavigationPracticeController::NavigationPracticeController(LessonServices& services, ScreenContext& screen,
                                                           LessonSettings settings)
    : LessonController(services, screen, policy(), std::move(settings))
{
}

LessonTypePolicy NavigationPracticeController::policy()
{
    LessonTypePolicy policy;
    policy.englishVoice = false;
    policy.markInstructionPlayersAfterRecordedSuccess = true;
    return policy;
}

int NavigationPracticeController::highlightAfter(int subTaskIndex)
{
    // Index 0 or below gives box 1, indexes 1 to 3 give box 2, and 4 and up give box 3.
    if (subTaskIndex <= 0)
        return 1;
    return subTaskIndex <= 3 ? 2 : 3;
}

void NavigationPracticeController::onInit()
{
    courseLanguage_ = CommonFunctionUtil::shared().getCurrentCourseLanguage();
    // Every init returns to auto mode, so the introduction runs again.
    isAutoMode_ = true;
}

QString NavigationPracticeController::keyIdentity(const KeyEvent& event, HeldModifiers held)
{
    return courseKeyIdentity(event, held, courseLanguage_);
}

bool NavigationPracticeController::introductionRunning() const
{
    return isAutoMode_ && walk().taskIndex() == 0 && walk().subTaskIndex() == 0;
}

QStringList NavigationPracticeController::boxLabels() const
{
    // Only a course language that trims and lowercases to "de" gets German labels; no language at
    // all gets English.
    const bool german = courseLanguage_ && courseLanguage_->trimmed().toLower() == u"de"_s;
    const QString word = german ? u"Lektion"_s : u"Lesson"_s;
    return {word + u" 1"_s, word + u" 2"_s, word + u" 3"_s};
}

Judgement NavigationPracticeController::judge(const QString& pressedKeyCode)
{
    const auto& subTask = record().subTask;
    // The press count is checked only when the sub-task names both an input and a count; a count
    // of "2" against a single press is wrong and uncounted.
    if (subTask && !subTask->expectedInput.isEmpty() && !subTask->keystrokesCount.isEmpty()) {
        bool isNumber = false;
        const int presses = subTask->keystrokesCount.toInt(&isNumber);
        // A count that is not a number is logged and skipped, so the key alone decides.
        if (!isNumber)
            logDeveloper(u"Exception occured in checking keystroke count "_s + subTask->keystrokesCount);
        else if (presses != tapCount_)
            return Judgement::wrongUncounted;
    }
    const auto expected = subTask ? expectedKeyCode(subTask->expectedInput) : std::nullopt;
    // The introduction sub-task is right and uncounted, whatever key came.
    if (walk().taskIndex() == 0 && walk().subTaskIndex() == 0)
        return Judgement::rightUncounted;
    return judgeAgainst(expected, pressedKeyCode);
}

void NavigationPracticeController::rightStep(const QString&, std::function<void()> next)
{
    callRightWrongDialogWithAudio(true, std::move(next));
}

bool NavigationPracticeController::doublePress(const QString& keyCode)
{
    if (keyCode != named_keys::f4)
        return false;
    // While the keyboard is blocked or an evaluation runs, the double press is consumed without
    // being judged.
    if (Constants::keyboardBlocked || Constants::evaluationInProgress)
        return true;
    Constants::evaluationInProgress = true;
    // tapCount_ is 2 only for this one evaluation, so judge compares the sub-task's count against
    // two presses, then it goes back to 1.
    tapCount_ = 2;
    evaluateUserInput(keyCode);
    tapCount_ = 1;
    return true;
}

void NavigationPracticeController::cutInstruction()
{
    // The introduction's instruction is heard to its end: its end moves the lesson on.
    if (!introductionRunning())
        return LessonController::cutInstruction();
    // Only the idle scenario player stops; the instruction keeps playing.
    players().stop(LessonPlayer::idleScenario);
}

void NavigationPracticeController::subTaskInstructionEnded()
{
    if (!introductionRunning())
        return;
    // Auto mode ends before the move, so introductionRunning is false from here on.
    isAutoMode_ = false;
    Constants::keyboardBlocked = true;
    logDeveloper(u"Keyboard not available because this task is in auto mode"_s);
    moveToNextTask_SubTask_SubLesson();
}

NavigationPracticeExtra NavigationPracticeController::extraOnSuccess(const NavigationPracticeExtra&) const
{
    return {.highlightedBox = highlightAfter(walk().subTaskIndex()), .boxLabels = boxLabels()};
}

NavigationPracticeExtra NavigationPracticeController::extraOnFresh(const NavigationPracticeExtra&,
                                                                   const LessonRecord& next) const
{
    // Box 0 for a loaded record at the introduction, highlightAfter of the previous index for a
    // loaded record without a task, else box 1; a task-less record at sub-task 2 highlights
    // highlightAfter(1) = 2.
    int box = 1;
    if (next.loadedOk && walk().taskIndex() == 0 && walk().subTaskIndex() == 0)
        box = 0;
    else if (next.loadedOk && !next.task)
        box = highlightAfter(walk().subTaskIndex() - 1);
    return {.highlightedBox = box, .boxLabels = boxLabels()};
}

}  // namespace tavrinex
