/*
 * Word practice with reinforcement: the same word judgement as plain word practice, with the
 * ReinforcedPracticeController layer repeating tasks and opening a run with the task's instruction
 * when the first sub-task has none.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_reinforcement_controller.h"

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/practice_judgement.h"

namespace tavrinex {

WordPracticeReinforcementController::WordPracticeReinforcementController(LessonServices& services, ScreenContext& screen,
                                                                         LessonSettings settings,
                                                                         ReinforcementSettings reinforcement)
    : ReinforcedPracticeController(services, screen, policy(), std::move(settings), std::move(reinforcement),
                                   RepetitionOpening::taskInstructionForSilentSubTask)
{
}

TextBoxPolicy WordPracticeReinforcementController::policy()
{
    TextBoxPolicy policy = wordPracticePolicy();
    // The reinforcement player joins the lesson's extra players; it is the player the loop's
    // played files are remembered under as last.
    policy.lesson.extraPlayers.push_back(LessonPlayer::reinforcement);
    return policy;
}

Judgement WordPracticeReinforcementController::judge(const QString& pressedKeyCode)
{
    return judgeWordAnswer(record(), textBox().text(), pressedKeyCode);
}

}  // namespace tavrinex
