#pragma once

#include "core/util/enums/enumerations.h"

#include <QString>

namespace tavrinex {

// The score of one game run: the engine sets totalSteps when the game is loaded and counts the
// right answers in gameMarks (0 again on a restart); the game summary grades it.
struct ScoreModel {
    int gameMarks = 0;
    int totalSteps = 0;
    bool operator==(const ScoreModel&) const = default;
};

// What a finished game hands its summary.
struct GameSummaryArguments {
    GameType gameType = GameType::character_input;
    QString gameId;
    QString gameName;
    QString gameNumber;
    ScoreModel scoreModel;
};

}  // namespace tavrinex
