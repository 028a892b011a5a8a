/*
 * Grades a finished game run by the share of right answers, in per cent of its steps. A share at
 * or below the bad threshold is Bad, one below the good threshold is Average, and any higher share
 * is Good. Each grade then takes the first entry of its session lists as the sound, message and
 * recording the summary uses.
 */
#include "core/util/game_score/score_model.h"

#include "core/util/session/constant.h"

namespace tavrinex {
namespace {

// An empty list gives a null QString instead of failing, so a grade without entries leaves that
// field empty.
QString firstOf(const QStringList& list) { return list.isEmpty() ? QString() : list.first(); }

}  // namespace

double gameScorePercentage(int gameMarks, int totalSteps)
{
    // Without this guard 5 marks of 0 steps would give infinity and 0 of 0 would give NaN.
    if (totalSteps == 0)
        return 0.0;
    // For example, 3 marks of 4 steps gives 300.0 / 4.0 = 75.0.
    return double(gameMarks) * 100.0 / double(totalSteps);
}

void ScoreModel::gameScoreAnalysis()
{
    scorePercentage = gameScorePercentage(gameMarks, totalSteps);
    // Both flags are cleared first, so analysing again after the marks change never leaves an old
    // flag set.
    isAverageScore = false;
    isGoodScore = false;
    // The comparison is inclusive: a share equal to the bad threshold is Bad, while one equal to
    // the good threshold falls through to Good.
    if (scorePercentage <= Constants::badScoreThreshold) {
        scoreGrade = QStringLiteral("Bad Score");
        sideSound = firstOf(Constants::listOfSoundPlayedAfterPoorAttemptLesson);
        encouragementText = firstOf(Constants::listOfEncouragementMsgOfLowScore);
        encouragementAudio = firstOf(Constants::listOfEncouragementAudioOfLowScore);
    } else if (scorePercentage < Constants::goodScoreThreshold) {
        isAverageScore = true;
        scoreGrade = QStringLiteral("Average Score");
        sideSound = firstOf(Constants::listOfSoundPlayedAfterAverageAttemptLesson);
        encouragementText = firstOf(Constants::listOfEncouragementMsgOfAverageScore);
        encouragementAudio = firstOf(Constants::listOfEncouragementAudioOfAverageScore);
    } else {
        isGoodScore = true;
        scoreGrade = QStringLiteral("Good Score");
        sideSound = firstOf(Constants::listOfSoundPlayedAfterGoodAttemptLesson);
        encouragementText = firstOf(Constants::listOfEncouragementMsgOfGoodScore);
        encouragementAudio = firstOf(Constants::listOfEncouragementAudioOfGoodScore);
    }
}

}  // namespace tavrinex
