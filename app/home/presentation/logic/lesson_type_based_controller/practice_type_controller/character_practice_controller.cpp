/*
 * Builds character practice on the reinforced practice base and adds the key-position hint. The
 * constructor builds guidance_ from the services' scheduler and from the base's players, speech
 * and idle reminder. afterWrongDialog passes each wrong attempt count and the expected key code to
 * guidance_, and onDispose stops guidance_ before the base disposes.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_practice_controller.h"

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/expected_key_code.h"

namespace tavrinex {

CharacterPracticeController::CharacterPracticeController(LessonServices& services, ScreenContext& screen,
                                                         LessonSettings settings, ReinforcementSettings reinforcement,
                                                         CharacterPositionSettings position)
    : ReinforcedPracticeController(services, screen, policy(), std::move(settings), std::move(reinforcement)),
      guidance_(services.scheduler, players(), speech(), idle(), std::move(position))
{
}

LessonTypePolicy CharacterPracticeController::policy()
{
    LessonTypePolicy policy;
    policy.feedbackFailure = FeedbackFailure::markWhenSpeechStarts;
    policy.markInstructionPlayersBeforeNextTask = false;
    // Two extra players: the position hint plays on the first, and reinforced tasks use the
    // second.
    policy.extraPlayers = {LessonPlayer::characterPosition, LessonPlayer::reinforcement};
    policy.stopSubTaskPlayerFirst = true;
    policy.characterLabelOnlyWithoutRow = true;
    return policy;
}

void CharacterPracticeController::afterWrongDialog()
{
    // Without a sub-task there is no hint; an expected input with no key code reaches
    // afterWrongAnswer as nothing, and it ignores that.
    if (record().subTask)
        guidance_.afterWrongAnswer(wrongAttemptCount(), expectedKeyCode(record().subTask->expectedInput));
}

void CharacterPracticeController::onDispose()
{
    // Guidance goes first, so no hint timer or recording is left running into the base's teardown.
    guidance_.dispose();
    ReinforcedPracticeController::onDispose();
}

}  // namespace tavrinex
