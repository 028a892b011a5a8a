#pragma once

#include <QString>

namespace tavrinex {

// The score of one game run: the engine sets totalSteps when the game is loaded and counts the
// right answers in gameMarks (0 again on a restart); the grading fills the rest.
struct ScoreEntity {
    int gameMarks = 0;
    int totalSteps = 0;
    bool isAverageScore = false;
    bool isGoodScore = false;
    double scorePercentage = 0.0;
    QString scoreGrade;

    bool operator==(const ScoreEntity&) const = default;
};

// The score with what the game summary plays and shows for its grade.
struct ScoreModel : ScoreEntity {
    QString sideSound;
    QString encouragementText;
    QString encouragementAudio;

    bool operator==(const ScoreModel&) const = default;

    // Grades the run against the session's bad and good thresholds (the average threshold plays
    // no part) and takes the first sound, message and recording of the grade's lists.
    void gameScoreAnalysis();
};

// gameMarks in per cent of totalSteps, unrounded; 0 for a game without steps. Multiplied before
// dividing, so a whole-number share comes out exact and meets its threshold.
double gameScorePercentage(int gameMarks, int totalSteps);

}  // namespace tavrinex
