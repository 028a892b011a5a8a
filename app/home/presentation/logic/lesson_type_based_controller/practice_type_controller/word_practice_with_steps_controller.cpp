/*
 * Runs word practice on the text-box lesson controller, judging the typed word against the current
 * record. For a sub-task that asks for one special key it hides the input box, so the next key
 * press itself is the answer. beforeNextRecord sets the box's visibility from the walk's current
 * sub-task, anyKeyAnswers follows that visibility, and rightStep shows the box again before
 * handing on.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_with_steps_controller.h"

#include "core/util/keys/keycode_mapping.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/practice_judgement.h"

namespace tavrinex {

WordPracticeWithStepsController::WordPracticeWithStepsController(LessonServices& services, ScreenContext& screen,
                                                                 LessonSettings settings)
    : TextBoxLessonController(services, screen, wordPracticePolicy(), std::move(settings))
{
}

bool WordPracticeWithStepsController::checkSubtaskIsNonCharacter(const SubTaskTableData& subTask)
{
    // Both tests must hold, so a count other than the text "1" or an expected input that is not
    // exactly a special-key name leaves the sub-task a character one, with the box shown.
    return subTask.keystrokesCount == u"1" && KeyCodeMapping().specialKeyCodeByName.contains(subTask.expectedInput);
}

Judgement WordPracticeWithStepsController::judge(const QString& pressedKeyCode)
{
    return judgeWordAnswer(record(), textBox().text(), pressedKeyCode);
}

void WordPracticeWithStepsController::rightStep(const QString& pressedKeyCode, std::function<void()> next)
{
    // The box is in view through the success, whatever the next sub-task asks for.
    TextBoxLessonController::rightStep(pressedKeyCode, [this, next = std::move(next)] {
        // Shown before next runs, so beforeNextRecord, if next leads to it, can still hide the box
        // for a special-key sub-task.
        showInputBox_.set(true);
        next();
    });
}

void WordPracticeWithStepsController::beforeNextRecord()
{
    TextBoxLessonController::beforeNextRecord();
    // With no current sub-task the box keeps whatever visibility it had.
    if (const SubTaskTableData* subTask = walk().subTask())
        showInputBox_.set(!checkSubtaskIsNonCharacter(*subTask));
}

}  // namespace tavrinex
