/*
 * Declares the lesson-settings table from seven NotNull Text columns, the same list given to
 * TAVRINEX_TABLE and TAVRINEX_ROWID_COMPANION.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// The lesson settings; numbers are decimal text.
#define TAVRINEX_CONFIGURATION_LESSON_COLUMNS(COLUMN)                \
    COLUMN(serverId, "server_id", Text, NotNull)                     \
    COLUMN(spellOutCount, "spell_out_count", Text, NotNull)          \
    COLUMN(reinforcementCount, "reinforcement_count", Text, NotNull) \
    COLUMN(configurationId, "configuration_id", Text, NotNull)       \
    COLUMN(createdAt, "created_at", Text, NotNull)                   \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                   \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

// Because the counts are Text, SQL compares them as strings: ORDER BY spell_out_count puts '10'
// before '9', so numeric use needs a CAST or a conversion after reading.
TAVRINEX_TABLE(OtherMasterConfigurationConfigurationLessonTable,
               "other_master_configuration_configuration_lesson_table",
               TAVRINEX_CONFIGURATION_LESSON_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterConfigurationConfigurationLessonTable, TAVRINEX_CONFIGURATION_LESSON_COLUMNS)

}  // namespace tavrinex
