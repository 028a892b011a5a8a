/*
 * Configures TextAcquaintanceController for the navigation lesson through its policy, and
 * overrides only start-up, judging and the double press.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/navigation_acquaintance_controller.h"

#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/expected_key_code.h"

namespace tavrinex {

NavigationAcquaintanceController::NavigationAcquaintanceController(LessonServices& services, ScreenContext& screen,
                                                                   LessonSettings settings)
    : TextAcquaintanceController(services, screen, policy(), std::move(settings))
{
}

LessonTypePolicy NavigationAcquaintanceController::policy()
{
    LessonTypePolicy policy;
    policy.feedbackFailure = FeedbackFailure::markWhenRequested;
    policy.markInstructionPlayersAfterRecordedSuccess = true;
    return policy;
}

void NavigationAcquaintanceController::onInit()
{
    // Whatever an earlier screen left, this lesson starts with the keyboard free.
    Constants::keyboardBlocked = false;
    // The flag is cleared before the base init, which reads the course language.
    TextAcquaintanceController::onInit();
}

Judgement NavigationAcquaintanceController::judge(const QString& pressedKeyCode)
{
    const auto& subTask = record().subTask;
    // With no sub-task there is no expected code, and judgeAgainst decides the key against
    // nullopt.
    return judgeAgainst(subTask ? expectedKeyCode(subTask->expectedInput, ExpectedLabel::asWritten) : std::nullopt,
                        pressedKeyCode);
}

// Returns true only for F4, which keeps a double F4 inside the lesson; every other key gets false.
bool NavigationAcquaintanceController::doublePress(const QString& keyCode) { return keyCode == named_keys::f4; }

}  // namespace tavrinex
