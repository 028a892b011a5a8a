/*
 * Navigation acquaintance on the text acquaintance base, differing only by a policy with
 * restartIdleOnMove turned off.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_navigation_acquaintance_controller.h"

namespace tavrinex {

CharacterNavigationAcquaintanceController::CharacterNavigationAcquaintanceController(LessonServices& services,
                                                                                     ScreenContext& screen,
                                                                                     LessonSettings settings)
    : TextAcquaintanceController(services, screen, policy(), std::move(settings))
{
}

LessonTypePolicy CharacterNavigationAcquaintanceController::policy()
{
    LessonTypePolicy policy;
    // All other policy fields keep their defaults.
    policy.restartIdleOnMove = false;
    return policy;
}

}  // namespace tavrinex
