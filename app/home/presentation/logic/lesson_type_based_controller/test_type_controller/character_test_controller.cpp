/*
 * Sets up the character test from the common test policy with an 800-wide box and a one-second
 * keyboard release at the end. An answer is judged only by an exact match against the expected
 * input.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/character_test_controller.h"

#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/test_answers.h"

namespace tavrinex {
namespace {

TestPolicy characterTestPolicy()
{
    TestPolicy policy = testPolicy();
    policy.textBox.boxWidth = 800;
    policy.textBox.lesson.keyboardReleaseAtEnd = std::chrono::seconds(1);
    return policy;
}

}  // namespace

CharacterTestController::CharacterTestController(LessonServices& services, ScreenContext& screen,
                                                 LessonSettings settings)
    : TestFlow(services, screen, characterTestPolicy(), std::move(settings))
{
}

bool CharacterTestController::isRightAnswer(const SubTaskTableData& subTask, const QString& box)
{
    // The box goes to the helper as it stands; nothing is trimmed or logged here.
    return isExactTestAnswer(subTask.expectedInput, box);
}

}  // namespace tavrinex
