/*
 * Declares the game-configuration table from five NotNull Text columns, passed to both
 * TAVRINEX_TABLE and TAVRINEX_ROWID_COMPANION.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// configuration_id is Text, the same kind it has in the other configuration child tables, so
// matching rows across them compares strings.
#define TAVRINEX_CONFIGURATION_GAME_COLUMNS(COLUMN)               \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(createdAt, "created_at", Text, NotNull)                \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                \
    COLUMN(configurationId, "configuration_id", Text, NotNull)    \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(OtherMasterConfigurationConfigurationGameTable,
               "other_master_configuration_configuration_game_table",
               TAVRINEX_CONFIGURATION_GAME_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterConfigurationConfigurationGameTable, TAVRINEX_CONFIGURATION_GAME_COLUMNS)

}  // namespace tavrinex
