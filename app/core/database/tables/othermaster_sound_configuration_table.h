/*
 * Declares the sound configuration table: the rows that the sound lookup in Audios searches by
 * intent to pick a file name. The table and its row-id companion expand one column list.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// Which sound file plays on which occasion (`intent`). The file column keeps its SQL name as field name.
#define TAVRINEX_SOUND_CONFIGURATION_COLUMNS(COLUMN)              \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(number, "number", Text, NotNull)                       \
    COLUMN(intent, "intent", Text, NotNull)                       \
    COLUMN(createdAt, "created_at", Text, NotNull)                \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                \
    COLUMN(purpose, "purpose", Text, NotNull)                     \
    COLUMN(description, "description", Text, NotNull)             \
    COLUMN(sound_file, "sound_file", Text, NotNull)               \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

// The number column is Text here, unlike the Integer number of the lesson tables, so it comes back
// as a string.
TAVRINEX_TABLE(OtherMasterSoundConfigurationTable,
               "other_master_sound_configuration_table",
               TAVRINEX_SOUND_CONFIGURATION_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterSoundConfigurationTable, TAVRINEX_SOUND_CONFIGURATION_COLUMNS)

}  // namespace tavrinex
