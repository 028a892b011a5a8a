/*
 * Declares a game instruction-type table from four NotNull Text columns shared by TAVRINEX_TABLE
 * and TAVRINEX_ROWID_COMPANION.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// name and game_id are Text, so rows are matched to a game by exact string comparison.
#define TAVRINEX_GAMES_INSTRUCTION_TYPE_COLUMNS(COLUMN)           \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(name, "name", Text, NotNull)                           \
    COLUMN(gameId, "game_id", Text, NotNull)                      \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(OtherMasterGamesGameInstructionGamesInstructionTypeTable,
               "other_master_games_game_instruction_games_instruction_type_table",
               TAVRINEX_GAMES_INSTRUCTION_TYPE_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterGamesGameInstructionGamesInstructionTypeTable,
                         TAVRINEX_GAMES_INSTRUCTION_TYPE_COLUMNS)

}  // namespace tavrinex
