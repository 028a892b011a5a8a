#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// The lookup tables of named types share one column list.
#define TAVRINEX_TYPE_COLUMNS(COLUMN)                             \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(name, "name", Text, NotNull)                           \
    COLUMN(createdAt, "created_at", Text, NotNull)                \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(LessonTypeTable, "lesson_type_table", TAVRINEX_TYPE_COLUMNS)
TAVRINEX_ROWID_COMPANION(LessonTypeTable, TAVRINEX_TYPE_COLUMNS)

TAVRINEX_TABLE(ExpectedInputTypeTable, "expected_input_type_table", TAVRINEX_TYPE_COLUMNS)
TAVRINEX_ROWID_COMPANION(ExpectedInputTypeTable, TAVRINEX_TYPE_COLUMNS)

TAVRINEX_TABLE(CharacterTypeTable, "character_type_table", TAVRINEX_TYPE_COLUMNS)
TAVRINEX_ROWID_COMPANION(CharacterTypeTable, TAVRINEX_TYPE_COLUMNS)

// Nothing writes reinforcement types, so the table has no insert/update record.
TAVRINEX_TABLE(ReinforcementTypeTable, "reinforcement_type_table", TAVRINEX_TYPE_COLUMNS)

}  // namespace tavrinex
