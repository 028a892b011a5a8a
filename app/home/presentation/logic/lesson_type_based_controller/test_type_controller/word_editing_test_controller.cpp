/*
 * Builds the word editing test on the shared test flow. Its policy widens the box, delays
 * character sounds, turns off F7 spelling and the punctuation names of removed text, adds a beep
 * player and keeps the list after an answer. A step loads the task's preloaded text into the box
 * with the cursor at its end. Answers are judged with blanks removed from both sides.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/word_editing_test_controller.h"

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/preloaded_text.h"
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/test_answers.h"
#include "platform/diagnostic_log.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

TestPolicy wordEditingTestPolicy()
{
    TestPolicy policy = testPolicy();
    policy.textBox.boxWidth = 500;
    policy.textBox.characterSoundDelay = std::chrono::milliseconds(300);
    policy.textBox.spellsWithF7 = false;
    policy.textBox.removedTextPunctuationNames = false;
    policy.textBox.lesson.extraPlayers = {LessonPlayer::beep};
    // The next task's instruction does not start over a task recording still sounding.
    policy.textBox.lesson.stopInstructionPlayersFirst = true;
    policy.answerEmptiesList = false;
    return policy;
}

}  // namespace

WordEditingTestController::WordEditingTestController(LessonServices& services, ScreenContext& screen,
                                                     LessonSettings settings)
    : TestFlow(services, screen, wordEditingTestPolicy(), std::move(settings))
{
}

bool WordEditingTestController::isRightAnswer(const SubTaskTableData& subTask, const QString& box)
{
    const QString expected = expectedTextOfEditingTest(subTask.expectedInput);
    const QString learner = learnerTextOfEditingTest(box);
    // The log shows both texts after normalisation, so it shows exactly what is compared.
    logDeveloper(u"Expected input is "_s + expected + u" User input is "_s + learner);
    return learner == expected;
}

// Only a task's first sub-task shows the task: the box then starts on the task's own text.
void WordEditingTestController::displayStep()
{
    // Without a current task and sub-task nothing is loaded, and the box keeps its text.
    if (!record().task || !record().subTask)
        return;
    const QString text = preloadedText(*record().task).trimmed();
    // The cursor goes to the text's end: for "ab cd" it is put at 5.
    textBox().load(text, int(text.size()));
}

}  // namespace tavrinex
