#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/test_scoring.h"

namespace tavrinex {

int answerSpeed(long long length, std::chrono::nanoseconds elapsed)
{
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    // Within a whole second the formula has no finite value.
    if (seconds <= 0)
        return 0;
    // In this order, so 3 units in 12 s give 2 as the figures always have.
    const double words = double(length) / 5;
    const double minutes = double(seconds) / 60;
    return int(words / minutes);
}

double meanAccuracy(const std::vector<SubLessonStatus>& answers)
{
    if (answers.empty())
        return 0.0;
    double sum = 0.0;
    for (const SubLessonStatus& answer : answers)
        sum += answer.accuracy;
    return sum / double(answers.size());
}

double meanSpeed(const std::vector<SubLessonStatus>& answers)
{
    if (answers.empty())
        return 0.0;
    long long sum = 0;
    for (const SubLessonStatus& answer : answers)
        sum += answer.speed;
    return double(sum) / double(answers.size());
}

}  // namespace tavrinex
