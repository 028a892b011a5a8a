/*
 * Word practice on the text-box lesson layer with the word practice policy; each answer is judged
 * by judgeWordAnswer from the current record, the box's text and the pressed key.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_controller.h"

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/practice_judgement.h"

namespace tavrinex {

WordPracticeController::WordPracticeController(LessonServices& services, ScreenContext& screen, LessonSettings settings)
    : TextBoxLessonController(services, screen, wordPracticePolicy(), std::move(settings))
{
}

Judgement WordPracticeController::judge(const QString& pressedKeyCode)
{
    return judgeWordAnswer(record(), textBox().text(), pressedKeyCode);
}

}  // namespace tavrinex
