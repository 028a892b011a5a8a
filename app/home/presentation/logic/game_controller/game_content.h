#pragma once

#include "core/database/tables/othermaster_games_game_instruction_table.h"
#include "core/database/tables/othermaster_games_levels_steps_table.h"
#include "core/database/tables/othermaster_games_levels_table.h"

#include <QString>

#include <vector>

namespace tavrinex {

class HomeRepositoryBase;

// What a game plays: its instructions (ordered by their number as text), its levels in stored
// order, and the steps of all levels, level after level, each level's by its number.
struct GameContent {
    std::vector<OtherMasterGamesGameInstructionTableData> instructions;
    std::vector<OtherMasterGamesLevelsTableData> levels;
    std::vector<OtherMasterGamesLevelsStepsTableData> steps;
};

// Reads the game's rows of the stored course; throws when the database cannot answer.
GameContent loadGameContent(HomeRepositoryBase& repository, const QString& gameId);

}  // namespace tavrinex
