/*
 * Editing-key acquaintance on the text acquaintance base: its policy turns the English voice off,
 * and soundsKey leaves the Left and Right arrows silent.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_editing_acquaintance_controller.h"

#include "core/util/keys/named_keys.h"

namespace tavrinex {

CharacterEditingAcquaintanceController::CharacterEditingAcquaintanceController(LessonServices& services,
                                                                               ScreenContext& screen,
                                                                               LessonSettings settings)
    : TextAcquaintanceController(services, screen, policy(), std::move(settings))
{
}

LessonTypePolicy CharacterEditingAcquaintanceController::policy()
{
    LessonTypePolicy policy;
    // All other policy fields keep their defaults.
    policy.englishVoice = false;
    return policy;
}

bool CharacterEditingAcquaintanceController::soundsKey(const QString& keyCode) const
{
    // Every other right key, Up and Down included, is sounded.
    return keyCode != named_keys::arrowLeft && keyCode != named_keys::arrowRight;
}

}  // namespace tavrinex
