/*
 * Declares the dubious-key table from seven NotNull Text columns, the one list given to
 * TAVRINEX_TABLE and TAVRINEX_ROWID_COMPANION.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// character_id and language_id are Text, so lookups by them match exact strings, with no numeric
// conversion.
#define TAVRINEX_DUBIOUS_KEY_COLUMNS(COLUMN)                      \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(keyName, "key_name", Text, NotNull)                    \
    COLUMN(createdAt, "created_at", Text, NotNull)                \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                \
    COLUMN(characterId, "character_id", Text, NotNull)            \
    COLUMN(languageId, "language_id", Text, NotNull)              \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(OtherMasterDubiousKeyTable, "other_master_dubious_key_table", TAVRINEX_DUBIOUS_KEY_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterDubiousKeyTable, TAVRINEX_DUBIOUS_KEY_COLUMNS)

}  // namespace tavrinex
