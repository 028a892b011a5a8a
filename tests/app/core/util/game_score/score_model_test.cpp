/*
 * Checks how ScoreModel grades a lesson from its right answers and its steps. The fixture clears
 * the lesson session and sets the bad, average and good thresholds to 30, 50 and 70. graded sets
 * gameMarks and totalSteps and then runs gameScoreAnalysis. The tests cover the grade text and its
 * two flags, the unrounded percentage, and which entry of the session's sound, message and audio
 * lists each grade takes.
 */
#include "core/util/game_score/score_model.h"
#include "core/util/session/constant.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace tavrinex;

namespace {

class ScoreModelTest : public ::testing::Test {
protected:
    ScoreModelTest()
    {
        // The reset comes before the thresholds are set, so it cannot undo them.
        Constants::resetLessonSession();
        Constants::badScoreThreshold = 30;
        Constants::averageScoreThreshold = 50;
        Constants::goodScoreThreshold = 70;
    }
    // Resetting again on teardown keeps the lists a test fills from reaching the next test.
    ~ScoreModelTest() override { Constants::resetLessonSession(); }

    // Both fields must be set before gameScoreAnalysis runs. The thresholds are read from
    // Constants when it runs, which lets a case change one just before calling.
    static ScoreModel graded(int marks, int steps)
    {
        ScoreModel score;
        score.gameMarks = marks;
        score.totalSteps = steps;
        score.gameScoreAnalysis();
        return score;
    }
};

TEST_F(ScoreModelTest, GradesTheShareOfRightAnswersAgainstTheBadAndGoodThresholds)
{
    struct Case {
        int marks;
        int steps;
        double goodThreshold;
        const char* grade;
        bool average;
        bool good;
    };
    // Traced with the bad threshold at 30: 7 of 10 is 70 per cent and meets the good threshold of
    // 70. 3 of 10 is exactly 30 and counts as bad. 1 of 2 and 4 of 10 fall between the two
    // thresholds, so both are average. 0 of 0 is bad.
    const Case cases[] = {
        {7, 10, 70, "Good Score", false, true},
        {3, 10, 70, "Bad Score", false, false},
        {1, 2, 70, "Average Score", true, false},
        // 58 per cent exactly, so it meets a good threshold of 58.
        {29, 50, 58, "Good Score", false, true},
        // The average threshold (50) plays no part.
        {4, 10, 70, "Average Score", true, false},
        {0, 0, 70, "Bad Score", false, false},
    };
    for (const Case& c : cases) {
        // Every case sets this threshold, so the value from an earlier case never carries over.
        Constants::goodScoreThreshold = c.goodThreshold;
        const ScoreModel score = graded(c.marks, c.steps);
        SCOPED_TRACE(::testing::Message() << c.marks << " of " << c.steps);
        EXPECT_EQ(score.scoreGrade, QString::fromLatin1(c.grade));
        EXPECT_EQ(score.isAverageScore, c.average);
        EXPECT_EQ(score.isGoodScore, c.good);
    }
}

TEST_F(ScoreModelTest, ThePercentageIsNotRoundedAndIsZeroWithoutSteps)
{
    // 29 of 50 is exactly 58.0, so an exact comparison holds. One third cannot be stored exactly,
    // so it needs EXPECT_DOUBLE_EQ.
    EXPECT_EQ(graded(29, 50).scorePercentage, 58.0);
    EXPECT_DOUBLE_EQ(graded(1, 3).scorePercentage, 100.0 / 3.0);
    // A percentage rounded to a whole number would give 33 here.
    EXPECT_NE(graded(1, 3).scorePercentage, 33.0);
    EXPECT_EQ(graded(3, 4).scorePercentage, 75.0);
    // With no steps the percentage is zero, not the result of dividing by zero.
    EXPECT_EQ(graded(0, 0).scorePercentage, 0.0);
}

TEST_F(ScoreModelTest, TakesTheFirstSoundMessageAndRecordingOfTheGradesLists)
{
    // The good sound list has two entries, and only the first must be taken.
    Constants::listOfSoundPlayedAfterGoodAttemptLesson = {"good.wav", "good2.wav"};
    Constants::listOfEncouragementMsgOfGoodScore = {"Well done"};
    Constants::listOfEncouragementAudioOfGoodScore = {"well.wav"};
    Constants::listOfSoundPlayedAfterPoorAttemptLesson = {"poor.wav"};
    Constants::listOfEncouragementMsgOfLowScore = {};
    Constants::listOfEncouragementAudioOfLowScore = {"low.wav"};

    // 10 of 10 is 100 per cent, a good grade.
    const ScoreModel good = graded(10, 10);
    EXPECT_EQ(good.sideSound, "good.wav");
    EXPECT_EQ(good.encouragementText, "Well done");
    EXPECT_EQ(good.encouragementAudio, "well.wav");

    // An empty list leaves its field empty.
    const ScoreModel bad = graded(0, 10);
    EXPECT_EQ(bad.sideSound, "poor.wav");
    EXPECT_EQ(bad.encouragementText, "");
    EXPECT_EQ(bad.encouragementAudio, "low.wav");
    // 5 of 10 is 50 per cent, an average grade, and its side sound stays empty.
    EXPECT_EQ(graded(5, 10).sideSound, "");
}

}  // namespace
