/*
 * Declares a dubious instruction-type table from one list of ten NotNull Text columns, passed to
 * both TAVRINEX_TABLE and TAVRINEX_ROWID_COMPANION.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// The rowId field maps to the SQL column row_id, an ordinary Text column distinct from SQLite's
// built-in rowid.
#define TAVRINEX_DUBIOUS_INSTRUCTION_TYPE_COLUMNS(COLUMN)         \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(name, "name", Text, NotNull)                           \
    COLUMN(createdAt, "created_at", Text, NotNull)                \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                \
    COLUMN(rowId, "row_id", Text, NotNull)                        \
    COLUMN(lessonTypeId, "lesson_type_id", Text, NotNull)         \
    COLUMN(languageId, "language_id", Text, NotNull)              \
    COLUMN(instruction, "instruction", Text, NotNull)             \
    COLUMN(instructionAudio, "instruction_audio", Text, NotNull)  \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

// lesson_type_id and language_id are Text, so filtering on them compares strings.
TAVRINEX_TABLE(OtherMasterDubiousKeyRowDubiousInstructionTypeTable,
               "other_master_dubious_key_row_dubious_instruction_type_table",
               TAVRINEX_DUBIOUS_INSTRUCTION_TYPE_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterDubiousKeyRowDubiousInstructionTypeTable, TAVRINEX_DUBIOUS_INSTRUCTION_TYPE_COLUMNS)

}  // namespace tavrinex
