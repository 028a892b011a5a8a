/*
 * Sets up the word test on the shared test flow. Its policy gives a 500-wide box, voices each
 * character 300 ms after its key and logs no marks. Answers are compared exactly with the trimmed
 * expected input.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/word_test_controller.h"

#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/test_answers.h"

namespace tavrinex {
namespace {

TestPolicy wordTestPolicy()
{
    TestPolicy policy = testPolicy();
    policy.textBox.boxWidth = 500;
    policy.textBox.characterSoundDelay = std::chrono::milliseconds(300);
    policy.logsMarks = false;
    return policy;
}

}  // namespace

WordTestController::WordTestController(LessonServices& services, ScreenContext& screen, LessonSettings settings)
    : TestFlow(services, screen, wordTestPolicy(), std::move(settings))
{
}

bool WordTestController::isRightAnswer(const SubTaskTableData& subTask, const QString& box)
{
    return isExactTestAnswer(subTask.expectedInput, box);
}

}  // namespace tavrinex
