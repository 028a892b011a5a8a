/*
 * Declares the idle-settings table of a configuration from eight NotNull Text columns shared by
 * TAVRINEX_TABLE and TAVRINEX_ROWID_COMPANION.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// The idle settings: seconds of silence before a reminder (less 30) and the reminders in a row.
#define TAVRINEX_IDLE_SCENARIO_COLUMNS(COLUMN)                    \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(tickerSound, "ticker_sound", Text, NotNull)            \
    COLUMN(repeatInterval, "repeat_interval", Text, NotNull)      \
    COLUMN(repetitionCount, "repetition_count", Text, NotNull)    \
    COLUMN(createdAt, "created_at", Text, NotNull)                \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                \
    COLUMN(configurationId, "configuration_id", Text, NotNull)    \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

// repeat_interval and repetition_count are Text, so a value such as '45' must be converted to a
// number before any arithmetic. Sorting them in SQL puts '100' before '45'.
TAVRINEX_TABLE(OtherMasterConfigurationIdleScenarioTable,
               "other_master_configuration_idle_scenario_table",
               TAVRINEX_IDLE_SCENARIO_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterConfigurationIdleScenarioTable, TAVRINEX_IDLE_SCENARIO_COLUMNS)

}  // namespace tavrinex
