/*
 * Sets up the character editing test on the shared TestFlow. It adjusts the test policy, judges an
 * answer by comparing the learner's box with the expected input after each passes through its own
 * editing-test helper, and loads each step's task text at the sub-task's starting cursor. It also
 * logs the box after a Backspace or Delete key-down that changed it. The base flow does the
 * typing, walking and scoring; this class only supplies these hooks.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/character_editing_test_controller.h"

#include "core/util/content/content_text.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/test_answers.h"
#include "platform/diagnostic_log.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

TestPolicy characterEditingTestPolicy()
{
    // Starts from the common test policy, so only the width, the F7 switch and the beep player
    // differ here.
    TestPolicy policy = testPolicy();
    policy.textBox.boxWidth = 300;
    policy.textBox.spellsWithF7 = false;
    policy.textBox.lesson.extraPlayers = {LessonPlayer::beep};
    return policy;
}

}  // namespace

CharacterEditingTestController::CharacterEditingTestController(LessonServices& services, ScreenContext& screen,
                                                               LessonSettings settings)
    : TestFlow(services, screen, characterEditingTestPolicy(), std::move(settings))
{
}

bool CharacterEditingTestController::isRightAnswer(const SubTaskTableData& subTask, const QString& box)
{
    // Both sides are normalised by their own helper before comparing, so equality holds on the
    // helpers' output and not on the raw strings.
    const QString expected = expectedTextOfEditingTest(subTask.expectedInput);
    const QString learner = learnerTextOfEditingTest(box);
    logDeveloper(u"Expected input is "_s + expected + u" User input is "_s + learner);
    const bool right = learner == expected;
    logDeveloper(right ? u"Success"_s : u"Failure"_s);
    return right;
}

// A task's first sub-task starts on the task's own text; a later sub-task on the emptied box.
void CharacterEditingTestController::displayStep()
{
    // Nothing loads unless the record holds both a task and a sub-task.
    if (record().task && record().subTask)
        textBox().load(contentText(record().task->preloadedText).trimmed(), record().subTask->startingCursorPos);
}

void CharacterEditingTestController::keyDown(const KeyEvent& event, HeldModifiers held)
{
    // Taken before the base handling so that a Backspace or Delete that left the box unchanged
    // logs nothing.
    const QString before = textBox().text();
    TestFlow::keyDown(event, held);
    // The key is matched as its logical key number in decimal text, the same form the named keys
    // use.
    const QString key = QString::number(event.logicalKey);
    const bool boxEdit = key == named_keys::backspace || key == named_keys::deleteKey;
    if (boxEdit && textBox().text() != before)
        logDeveloper(u"On changed value is "_s + textBox().text());
}

}  // namespace tavrinex
