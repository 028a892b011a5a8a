/*
 * Declares the dubious key row table from eleven NotNull Text columns shared by TAVRINEX_TABLE and
 * TAVRINEX_ROWID_COMPANION.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// hand, finger and finger_position are Text like every other column here, and dubious_key_id and
// character_id are Text keys. An insert naming all eleven columns binds eleven values per row.
#define TAVRINEX_DUBIOUS_KEY_ROW_COLUMNS(COLUMN)                  \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(rowName, "row_name", Text, NotNull)                    \
    COLUMN(hand, "hand", Text, NotNull)                           \
    COLUMN(finger, "finger", Text, NotNull)                       \
    COLUMN(createdAt, "created_at", Text, NotNull)                \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                \
    COLUMN(characterId, "character_id", Text, NotNull)            \
    COLUMN(dubiousKeyId, "dubious_key_id", Text, NotNull)         \
    COLUMN(languageId, "language_id", Text, NotNull)              \
    COLUMN(fingerPosition, "finger_position", Text, NotNull)      \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(OtherMasterDubiousKeyRowTable, "other_master_dubious_key_row_table", TAVRINEX_DUBIOUS_KEY_ROW_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterDubiousKeyRowTable, TAVRINEX_DUBIOUS_KEY_ROW_COLUMNS)

}  // namespace tavrinex
