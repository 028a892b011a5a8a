#pragma once

#include "core/database/tables/type_tables.h"

namespace tavrinex {

// One row per character row, holding that character's type.
TAVRINEX_TABLE(OtherMasterCharacterCharacterTypeTable,
               "other_master_character_character_type_table",
               TAVRINEX_TYPE_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterCharacterCharacterTypeTable, TAVRINEX_TYPE_COLUMNS)

}  // namespace tavrinex
