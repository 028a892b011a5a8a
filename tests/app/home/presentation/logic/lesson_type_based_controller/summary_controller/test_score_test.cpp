/*
 * Checks the two pure scoring helpers behind the test summary: testScoreRating turns marks out of
 * a total into a 0 to 100 rating, and testGrade compares a rating with the good and average
 * thresholds to pick a grade, which testGradeLabel spells out.
 */
#include "home/presentation/logic/lesson_type_based_controller/summary_controller/test_score.h"

#include <gtest/gtest.h>

#include <limits>

namespace tavrinex {
namespace {

TEST(TestScore, RatingIsTheRoundedShareDividedFirst)
{
    const struct {
        int marks;
        int total;
        double rating;
    } cases[] = {{0, 0, 0}, {5, 8, 63}, {1, 8, 13}, {57, 200, 28}, {8, 8, 100}, {0, 8, 0}};
    // 57 of 200 shows why the order matters: 57 / 200 as a double lies just below 0.285, so times
    // 100 it rounds to 28, where 5700 / 200 = 28.5 would round to 29; 5 of 8 gives 62.5 and so 63.
    for (const auto& c : cases)
        EXPECT_EQ(testScoreRating(c.marks, c.total), c.rating) << c.marks << " of " << c.total;
}

TEST(TestScore, AThresholdIsReachedAtItsValueAndNeverWhenNotANumber)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double rating;
        double good;
        double average;
        TestGrade grade;
    } cases[] = {{0, 80, 50, TestGrade::bad},      {63, 80, 50, TestGrade::average}, {80, 80, 50, TestGrade::good},
                 {50, 80, 50, TestGrade::average}, {79, 80, 50, TestGrade::average}, {49, 80, 50, TestGrade::bad},
                 {100, nan, 50, TestGrade::average}, {100, nan, nan, TestGrade::bad}};
    // A NaN threshold fails every comparison, so with good as NaN a rating of 100 only reaches
    // average, and with both NaN it falls to bad.
    for (const auto& c : cases)
        EXPECT_EQ(testGrade(c.rating, c.good, c.average), c.grade) << c.rating << " " << c.good << " " << c.average;
    EXPECT_EQ(testGradeLabel(TestGrade::good), "Good");
    EXPECT_EQ(testGradeLabel(TestGrade::average), "Average");
    EXPECT_EQ(testGradeLabel(TestGrade::bad), "Bad");
}

}  // namespace
}  // namespace tavrinex
