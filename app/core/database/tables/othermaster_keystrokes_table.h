/*
 * Declares the keystrokes table from one column list. Each COLUMN entry gives the field name, SQL
 * name, type and constraint. The table and its row-id companion (the insert/update record) both
 * expand that list, so a column added here reaches both.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// Every column is Text and NotNull, the ids and timestamps included.
#define TAVRINEX_KEY_STROKES_COLUMNS(COLUMN)                      \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(createdAt, "created_at", Text, NotNull)                \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                \
    COLUMN(languageId, "language_id", Text, NotNull)              \
    COLUMN(key, "key", Text, NotNull)                             \
    COLUMN(purpose, "purpose", Text, NotNull)                     \
    COLUMN(description, "description", Text, NotNull)             \
    COLUMN(keyAudio, "key_audio", Text, NotNull)                  \
    COLUMN(descriptionAudio, "description_audio", Text, NotNull)  \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(OtherMasterKeyStrokesTable, "other_master_key_strokes_table", TAVRINEX_KEY_STROKES_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterKeyStrokesTable, TAVRINEX_KEY_STROKES_COLUMNS)

}  // namespace tavrinex
