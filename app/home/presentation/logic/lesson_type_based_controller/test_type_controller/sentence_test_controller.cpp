/*
 * Sets up the sentence test on the shared test flow. Its policy gives a 500-wide box and voices
 * each typed character 300 ms after its key. An answer is right only when the box equals the
 * trimmed expected input.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/sentence_test_controller.h"

#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/test_answers.h"

namespace tavrinex {
namespace {

TestPolicy sentenceTestPolicy()
{
    TestPolicy policy = testPolicy();
    policy.textBox.boxWidth = 500;
    policy.textBox.characterSoundDelay = std::chrono::milliseconds(300);
    return policy;
}

}  // namespace

SentenceTestController::SentenceTestController(LessonServices& services, ScreenContext& screen,
                                               LessonSettings settings)
    : TestFlow(services, screen, sentenceTestPolicy(), std::move(settings))
{
}

bool SentenceTestController::isRightAnswer(const SubTaskTableData& subTask, const QString& box)
{
    // Only the expected side is trimmed, so a blank the learner typed at either end makes the
    // answer wrong.
    return isExactTestAnswer(subTask.expectedInput, box);
}

}  // namespace tavrinex
