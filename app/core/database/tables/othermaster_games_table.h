#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// One row per game; `number` is the decimal text of the lesson number the game replaces.
#define TAVRINEX_GAMES_COLUMNS(COLUMN)                            \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(number, "number", Text, NotNull)                       \
    COLUMN(name, "name", Text, NotNull)                           \
    COLUMN(nameAudio, "name_audio", Text, NotNull)                \
    COLUMN(published, "published", Boolean, NotNull)              \
    COLUMN(gameId, "game_id", Text, NotNull)                      \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(OtherMasterGamesTable, "other_master_games_table", TAVRINEX_GAMES_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterGamesTable, TAVRINEX_GAMES_COLUMNS)

}  // namespace tavrinex
