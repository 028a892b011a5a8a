#pragma once

#include <QString>

namespace tavrinex {

enum class TestGrade { good, average, bad };

// The share of right answers in per cent, a whole number (halves away from zero); 0 when
// nothing was answered.
double testScoreRating(int marksObtained, int totalAttempted);

// Good from the good threshold up, else Average from the average threshold up, else Bad; a
// threshold that is not a number never matches.
TestGrade testGrade(double rating, double goodThreshold, double averageThreshold);

// "Good", "Average" or "Bad".
QString testGradeLabel(TestGrade grade);

}  // namespace tavrinex
