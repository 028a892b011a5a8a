/*
 * Turns a test's marks into a whole-number percentage, then into a grade and its label.
 */
#include "home/presentation/logic/lesson_type_based_controller/summary_controller/test_score.h"

#include <cmath>

namespace tavrinex {

double testScoreRating(int marksObtained, int totalAttempted)
{
    // Guards the division, so a test with nothing attempted rates 0 instead of dividing by zero.
    if (totalAttempted == 0)
        return 0.0;
    // Dividing first keeps 57 of 200 at 28, as the rating has always been computed.
    return std::round(double(marksObtained) / double(totalAttempted) * 100.0);
}

TestGrade testGrade(double rating, double goodThreshold, double averageThreshold)
{
    // Both comparisons are inclusive: with thresholds 80 and 50, a rating of 80 is Good, 50 is
    // Average and 49 is Bad.
    if (rating >= goodThreshold)
        return TestGrade::good;
    if (rating >= averageThreshold)
        return TestGrade::average;
    return TestGrade::bad;
}

QString testGradeLabel(TestGrade grade)
{
    switch (grade) {
    case TestGrade::good:
        return QStringLiteral("Good");
    case TestGrade::average:
        return QStringLiteral("Average");
    case TestGrade::bad:
        return QStringLiteral("Bad");
    }
    return {};
}

}  // namespace tavrinex
