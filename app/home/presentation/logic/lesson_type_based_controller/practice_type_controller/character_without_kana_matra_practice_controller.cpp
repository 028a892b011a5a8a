/*
 * Character practice on the reinforced base whose only addition is the font of the expected input.
 * The course language is read once at construction and reused for each sub-task. displayStep
 * copies the current extra, sets its fontFamily from the key picture chosen for the expected
 * input, and stores it back.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_without_kana_matra_practice_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_key_picture.h"

namespace tavrinex {

CharacterWithoutKanaMatraPracticeController::CharacterWithoutKanaMatraPracticeController(
    LessonServices& services, ScreenContext& screen, LessonSettings settings, ReinforcementSettings reinforcement)
    : ReinforcedPracticeController(services, screen, policy(), std::move(settings), std::move(reinforcement)),
      courseLanguage_(CommonFunctionUtil::shared().getCurrentCourseLanguage())
{
}

LessonTypePolicy CharacterWithoutKanaMatraPracticeController::policy()
{
    LessonTypePolicy policy;
    policy.markInstructionPlayersBeforeNextTask = false;
    // Only the reinforcement player is added; there is no position player here.
    policy.extraPlayers = {LessonPlayer::reinforcement};
    policy.stopSubTaskPlayerFirst = true;
    policy.completeTaskPlayerWithoutTask = true;
    return policy;
}

void CharacterWithoutKanaMatraPracticeController::displayStep()
{
    if (!record().subTask)
        return;
    // The same choice as the acquaintance lesson's key picture; only its font is drawn here.
    CharacterWithoutKanaMatraPracticeExtra shown = extra();
    shown.fontFamily = character_acquaintance::keyPicture(record().subTask->expectedInput, courseLanguage_).fontFamily;
    setExtra(std::move(shown));
}

}  // namespace tavrinex
