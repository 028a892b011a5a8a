/*
 * Checks answerSpeed on hand-worked lengths and times, and the unrounded means of accuracy and
 * speed over a list of answers.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/test_scoring.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

using std::chrono::milliseconds;

TEST(TestScoring, SpeedIsWordsOfFiveUnitsPerWholeMinuteInDoublesTruncated)
{
    struct SpeedCase {
        long long length;
        milliseconds elapsed;
        int speed;
    };
    const SpeedCase cases[] = {
        {10, milliseconds(12'000), 10},
        {10, milliseconds(90'000), 1},
        {7, milliseconds(59'900), 1},  // 59 whole seconds
        {3, milliseconds(2'000), 18},
        // Just below 3 and 6 in doubles before truncation.
        {3, milliseconds(12'000), 2},
        {6, milliseconds(12'000), 5},
        {21, milliseconds(59'000), 4},
        {0, milliseconds(5'000), 0},
        // Less than a whole second, or time run backwards: no finite speed, 0.
        {10, milliseconds(999), 0},
        {10, milliseconds(0), 0},
        {10, milliseconds(-3'000), 0},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " in " + std::to_string(c.elapsed.count()) + " ms");
        // For example, 10 units are 2 words and 12 s is 0.2 minute, so 2 / 0.2 = 10; 7 units in 59
        // whole seconds give 1.4 / (59/60) ≈ 1.42, truncated to 1.
        EXPECT_EQ(answerSpeed(c.length, c.elapsed), c.speed);
    }
}

TEST(TestScoring, MeansAreUnrounded)
{
    // Each pair is accuracy and then speed, and each mean is a plain average: (10 + 15) / 2 =
    // 12.5. An empty list gives 0.
    EXPECT_EQ(meanAccuracy({{100.0, 10}, {0.0, 15}}), 50.0);
    EXPECT_EQ(meanSpeed({{100.0, 10}, {0.0, 15}}), 12.5);
    EXPECT_EQ(meanAccuracy({{100.0, 10}, {0.0, 20}, {100.0, 25}}), 200.0 / 3);
    EXPECT_EQ(meanSpeed({{100.0, 10}, {0.0, 20}, {100.0, 25}}), 55.0 / 3);
    EXPECT_EQ(meanAccuracy({}), 0.0);
    EXPECT_EQ(meanSpeed({}), 0.0);
}

}  // namespace
}  // namespace tavrinex
