/*
 * Declares the points and the time grading tables of a game configuration. Both take the same
 * X-macro list and each gets its own TAVRINEX_ROWID_COMPANION, so a column edited here changes
 * both.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// The points and the time grading of games share one column list.
#define TAVRINEX_CONFIGURATION_GAME_GRADING_COLUMNS(COLUMN)             \
    COLUMN(serverId, "server_id", Text, NotNull)                        \
    COLUMN(enough, "enough", Text, NotNull)                             \
    COLUMN(some, "some", Text, NotNull)                                 \
    COLUMN(little, "little", Text, NotNull)                             \
    COLUMN(createdAt, "created_at", Text, NotNull)                      \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                      \
    COLUMN(configurationGameId, "configuration_game_id", Text, NotNull) \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

// enough, some and little are Text and compare as strings. All eight columns are NotNull; with all
// of them named, insertStatement writes eight ? per row, so two rows need sixteen bound values.
TAVRINEX_TABLE(OtherMasterConfigurationConfigurationGameConfigurationGamePointTable,
               "other_master_configuration_configuration_game_configuration_game_point_table",
               TAVRINEX_CONFIGURATION_GAME_GRADING_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterConfigurationConfigurationGameConfigurationGamePointTable,
                         TAVRINEX_CONFIGURATION_GAME_GRADING_COLUMNS)

TAVRINEX_TABLE(OtherMasterConfigurationConfigurationGameConfigurationGameTimeTable,
               "other_master_configuration_configuration_game_configuration_game_time_table",
               TAVRINEX_CONFIGURATION_GAME_GRADING_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterConfigurationConfigurationGameConfigurationGameTimeTable,
                         TAVRINEX_CONFIGURATION_GAME_GRADING_COLUMNS)

}  // namespace tavrinex
