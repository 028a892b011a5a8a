/*
 * Places the cursor for each navigation sub-task and answers every right key with speech of the
 * text after the cursor. displayStep loads the task's preloaded text with the sub-task's start
 * position, or only moves the caret when the record holds no task. Both restoreAfterWrong and
 * restoreWhileBlocked put back that text, when present, and then the selection.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_navigation_practice_controller.h"

#include "core/util/content/content_text.h"

#include <algorithm>
#include <climits>

namespace tavrinex {

CharacterNavigationPracticeController::CharacterNavigationPracticeController(LessonServices& services,
                                                                             ScreenContext& screen,
                                                                             LessonSettings settings)
    : TextBoxPracticeController(services, screen, policy(), std::move(settings))
{
}

TextBoxPolicy CharacterNavigationPracticeController::policy()
{
    // The shared text-box policy, unchanged.
    TextBoxPolicy policy = textBoxPracticePolicy();
    return policy;
}

std::optional<QString> CharacterNavigationPracticeController::shownTaskText() const
{
    if (!record().task)
        return std::nullopt;
    return contentText(record().task->preloadedText);
}

void CharacterNavigationPracticeController::displayStep()
{
    if (!record().subTask)
        return;
    // Clamped to the text by the box; the column may hold any number.
    const auto start = int(std::clamp<qint64>(record().subTask->startingCursorPos, 0, INT_MAX));
    if (const auto text = shownTaskText())
        textBox().setBox(*text, start);
    else
        textBox().setSelection(TextSelection::caret(start));
}

void CharacterNavigationPracticeController::rightAnswer(const QString&)
{
    // Every right key gets the same speech; the pressed key is not used.
    typedTextSpeech().speakTextAfterCurrentCursorPosition(textBox().content().value());
}

void CharacterNavigationPracticeController::restoreAfterWrong() { restoreWhileBlocked(); }

void CharacterNavigationPracticeController::restoreWhileBlocked()
{
    if (const auto text = shownTaskText())
        textBox().replaceText(*text);
    restoreSelection();
}

}  // namespace tavrinex
