#include "home/presentation/logic/lesson_type_based_controller/help_type_controller/help_controller.h"

#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "platform/diagnostic_log.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Whether the sub-task's keystroke count allows an answer of `presses`; a count that is empty or
// not a number leaves only the key to test.
bool countMatches(const QString& keystrokesCount, int presses)
{
    if (keystrokesCount.trimmed().isEmpty())
        return true;
    bool isNumber = false;
    const int asked = keystrokesCount.trimmed().toInt(&isNumber);
    if (!isNumber) {
        logDeveloper(u"Exception occured in checking keystroke count "_s + keystrokesCount);
        return true;
    }
    return asked == presses;
}

}  // namespace

LessonTypePolicy HelpController::policy()
{
    LessonTypePolicy policy;
    // F3, F6 and the others are answers here, judged like any key.
    policy.keysNeverJudged = {};
    policy.commandKeys = false;
    policy.speechWait = std::chrono::milliseconds(200);
    policy.taskInstructionDelay = std::chrono::milliseconds(0);
    policy.taskWithoutSubTasks = TaskWithoutSubTasks::skippedAfterTheFirst;
    policy.lastSubLessonCompletes = false;
    return policy;
}

HelpController::HelpController(LessonServices& services, ScreenContext& screen, LessonSettings settings)
    : LessonController(services, screen, policy(), std::move(settings))
{
}

Judgement HelpController::judge(const QString& pressedKeyCode)
{
    const int presses = std::exchange(pressCount_, 1);
    if (record().subTask && !countMatches(record().subTask->keystrokesCount, presses)) {
        logDeveloper(u"Pressed %1 times, asked for %2"_s.arg(presses).arg(record().subTask->keystrokesCount));
        return Judgement::wrongUncounted;
    }
    return LessonController::judge(pressedKeyCode) == Judgement::right ? Judgement::right : Judgement::wrongUncounted;
}

void HelpController::rightStep(const QString& pressedKeyCode, std::function<void()> next)
{
    characterVoice().play(pressedKeyCode, {});
    rightDialog_ = services().scheduler.runAfter(rightDialogDelay, guard_.wrap([this, next = std::move(next)] {
        callRightWrongDialogWithAudio(true, next);
    }));
}

bool HelpController::doublePress(const QString& keyCode)
{
    // The second press of the pair is judged at once; the first's wait finds nothing to do.
    if (Constants::keyboardBlocked)
        return true;
    Constants::evaluationInProgress = true;
    pressCount_ = 2;
    evaluateUserInput(keyCode);
    return true;
}

bool HelpController::ownCommand(const QString& keyCode)
{
    if (keyCode != named_keys::shiftF2 || Constants::evaluationInProgress)
        return false;
    taps().setExecuteWork(false);
    skipSubLesson();
    return true;
}

void HelpController::onDispose()
{
    guard_.release();
    rightDialog_.cancel();
}

}  // namespace tavrinex
