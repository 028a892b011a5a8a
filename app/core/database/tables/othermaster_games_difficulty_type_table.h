#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// The difficulty type of a game, whose name chooses which game is played.
#define TAVRINEX_GAMES_DIFFICULTY_TYPE_COLUMNS(COLUMN)            \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(name, "name", Text, NotNull)                           \
    COLUMN(gameId, "game_id", Text, NotNull)                      \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(OtherMasterGamesDifficultyTypeTable,
               "other_master_games_difficulty_type_table",
               TAVRINEX_GAMES_DIFFICULTY_TYPE_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterGamesDifficultyTypeTable, TAVRINEX_GAMES_DIFFICULTY_TYPE_COLUMNS)

}  // namespace tavrinex
