/*
 * Declares the message categories table from a single column list that both the table and its
 * row-id companion expand. Each row is a named category with its server id, timestamps and two
 * language ids.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

#define TAVRINEX_MESSAGE_CATEGORIES_COLUMNS(COLUMN)               \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(name, "name", Text, NotNull)                           \
    COLUMN(createdAt, "created_at", Text, NotNull)                \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                \
    COLUMN(languageId, "language_id", Text, NotNull)              \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(OtherMasterMessageCategoriesTable,
               "other_master_message_categories_table",
               TAVRINEX_MESSAGE_CATEGORIES_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterMessageCategoriesTable, TAVRINEX_MESSAGE_CATEGORIES_COLUMNS)

}  // namespace tavrinex
