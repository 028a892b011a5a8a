/*
 * Declares the game levels table from seven NotNull Text columns, given to both TAVRINEX_TABLE and
 * TAVRINEX_ROWID_COMPANION.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// number is Text here, unlike in the steps table, so ORDER BY number yields '1', '10', '2'.
#define TAVRINEX_GAMES_LEVELS_COLUMNS(COLUMN)                     \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(number, "number", Text, NotNull)                       \
    COLUMN(instruction, "instruction", Text, NotNull)             \
    COLUMN(instructionAudio, "instruction_audio", Text, NotNull)  \
    COLUMN(gameId, "game_id", Text, NotNull)                      \
    COLUMN(levelId, "level_id", Text, NotNull)                    \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(OtherMasterGamesLevelsTable, "other_master_games_levels_table", TAVRINEX_GAMES_LEVELS_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterGamesLevelsTable, TAVRINEX_GAMES_LEVELS_COLUMNS)

}  // namespace tavrinex
