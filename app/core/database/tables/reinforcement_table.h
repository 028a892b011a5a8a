/*
 * Declares the reinforcement table: rows of an instruction and its audio for a course language,
 * which are read but never written.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// Six Text columns, all NotNull. With no companion, only TAVRINEX_TABLE expands this list.
#define TAVRINEX_REINFORCEMENT_COLUMNS(COLUMN)                    \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(instruction, "instruction", Text, NotNull)             \
    COLUMN(createdAt, "created_at", Text, NotNull)                \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                \
    COLUMN(instructionAudio, "instruction_audio", Text, NotNull)  \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

// Nothing writes reinforcements, so the table has no insert/update record.
TAVRINEX_TABLE(ReinforcementTable, "reinforcement_table", TAVRINEX_REINFORCEMENT_COLUMNS)

}  // namespace tavrinex
