/*
 * Builds the character navigation test by adjusting the shared navigation policy and passing it to
 * NavigationTestFlow. All key handling, putting text back and cursor judging happen in that base.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/character_navigation_test_controller.h"

namespace tavrinex {
namespace {

NavigationTestPolicy characterNavigationTestPolicy()
{
    NavigationTestPolicy policy = navigationTestPolicy();
    TextBoxPolicy& box = policy.test.textBox;
    box.boxWidth = 300;
    box.successTextPlace = SuccessTextPlace::aboveAndBelowBox;
    // The box's own Left, Right and Control speech, heard before F1 opens the help keys.
    box.cursorSpeechAndEditing = true;
    box.cursorSpeechBeforeHelpKeys = true;
    // When Shift and Control are both held, the Shift prefix decides the key identity.
    policy.keyPrefix = NavigationKeyPrefix::shiftWins;
    // Only these three key-ups leave the box as edited; any other key gets the task's text put
    // back.
    policy.keysKeepingTheBox = {QString(named_keys::enter), QString(named_keys::arrowRight),
                                named_keys::shiftPrefix + named_keys::arrowLeft};
    return policy;
}

}  // namespace

CharacterNavigationTestController::CharacterNavigationTestController(LessonServices& services,
                                                                     ScreenContext& screen, LessonSettings settings)
    : NavigationTestFlow(services, screen, characterNavigationTestPolicy(), std::move(settings))
{
}

}  // namespace tavrinex
