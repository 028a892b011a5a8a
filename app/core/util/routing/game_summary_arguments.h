#pragma once

#include "core/util/enums/enumerations.h"
#include "core/util/game_score/score_model.h"

#include <QString>

namespace tavrinex {

// What a finished game hands its summary.
struct GameSummaryArguments {
    GameType gameType = GameType::character_input;
    QString gameId;
    QString gameName;
    QString gameNumber;
    ScoreModel scoreModel;
};

}  // namespace tavrinex
