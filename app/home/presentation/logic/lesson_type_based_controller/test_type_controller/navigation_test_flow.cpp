/*
 * Provides the shared frame for the navigation tests. Each task's text is set into the box with
 * the cursor at the sub-task's start. On each key-up the base commands run first, then the type's
 * navigation key; otherwise the text is put back unless the key is in the keep list or the last
 * answer is being judged. Loading fails when the first sub-task starts past its text. An answer is
 * right when the cursor lies within the tolerance of the expected position.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/navigation_test_flow.h"

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/preloaded_text.h"
#include "platform/app_error.h"
#include "platform/diagnostic_log.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

NavigationTestPolicy navigationTestPolicy()
{
    // Every other test setting comes from testPolicy() unchanged.
    NavigationTestPolicy policy{.test = testPolicy()};
    TextBoxPolicy& box = policy.test.textBox;
    box.lesson.modifierRelease = ModifierRelease::skippedAfterShiftOrControl;
    box.lesson.extraPlayers = {LessonPlayer::beep};
    box.typing = TextBoxTyping::none;
    box.spellsWithF7 = false;
    box.recordsCursor = false;
    box.backspaceAndDeleteOnEveryKeyUp = false;
    box.cursorSpeechAndEditing = false;
    return policy;
}

NavigationTestFlow::NavigationTestFlow(LessonServices& services, ScreenContext& screen, NavigationTestPolicy policy,
                                       LessonSettings settings)
    : TestFlow(services, screen, std::move(policy.test), std::move(settings)),
      courseLanguage_(CommonFunctionUtil::shared().getCurrentCourseLanguage()),
      keyPrefix_(policy.keyPrefix),
      tolerance_(policy.tolerance),
      keysKeepingTheBox_(std::move(policy.keysKeepingTheBox))
{
}

QString NavigationTestFlow::boxTextOf(const TaskTableData& task) const
{
    return preloadedText(task).trimmed();
}

int NavigationTestFlow::startOf(const SubTaskTableData& subTask)
{
    // Example: a stored start of 5000000000 becomes INT_MAX; the box then clamps it to its text.
    return int(std::clamp<qint64>(subTask.startingCursorPos, INT_MIN, INT_MAX));
}

bool NavigationTestFlow::lastAnswerGiven() const
{
    // Both conditions are needed: a blocked keyboard alone does not mean the sub-lesson's last
    // answer is pending.
    return Constants::keyboardBlocked && walk().nextCase() == WalkCase::lastSubTask;
}

QString NavigationTestFlow::keyIdentity(const KeyEvent& event, HeldModifiers held)
{
    return navigationTestKeyIdentity(event, held, courseLanguage_, keyPrefix_);
}

bool NavigationTestFlow::ownCommand(const QString& keyCode)
{
    // The order matters: a key handled by the base or by the type's navigation key never reaches
    // the put-back step.
    if (TestFlow::ownCommand(keyCode) || navigationKey(keyCode))
        return true;
    if (!keysKeepingTheBox_.contains(keyCode) && !lastAnswerGiven())
        putTextBack();
    return false;
}

void NavigationTestFlow::putTextBack()
{
    if (const TaskTableData* task = walk().task())
        textBox().setBox(boxTextOf(*task), textBox().selection().base);
}

void NavigationTestFlow::checkLoadedTasks(const TaskWalk& walk)
{
    const TaskTableData* task = walk.task();
    const SubTaskTableData* subTask = walk.subTask();
    // Example: with a trimmed text of "abc", a start of 3 passes and a start of 4 throws. Only the
    // walk's current task and sub-task are checked.
    if (task && subTask && subTask->startingCursorPos > boxTextOf(*task).size())
        throw AppError(QString::fromLatin1(loadErrorText));
}

void NavigationTestFlow::displayStep()
{
    const TaskTableData* task = walk().task();
    if (task && record().subTask)
        textBox().setBox(boxTextOf(*task), startOf(*record().subTask));
}

bool NavigationTestFlow::isRightAnswer(const SubTaskTableData& subTask, const QString&)
{
    const int cursor = textBox().cursor();
    logDeveloper(u"Expected cursor position is - "_s + QString::number(subTask.expectedCursorPos) +
                 u"Current cursor position is - "_s + QString::number(cursor));
    // The box text is ignored and only the cursor counts. The difference is taken in 64 bits; with
    // a tolerance of 1, a cursor of 7 against an expected 8 is right.
    const bool right = std::llabs(qint64(cursor) - subTask.expectedCursorPos) <= tolerance_;
    logDeveloper(right ? u"Success"_s : u"Failure"_s);
    return right;
}

}  // namespace tavrinex
