/*
 * Declares the message groups table, whose rows are named groups of a message category, from one
 * column list shared by the table and its row-id companion.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// message_category_id refers to a category by a text id. Every column is NotNull, so a null value
// written to any of them is refused by the integrity check.
#define TAVRINEX_MESSAGE_GROUPS_COLUMNS(COLUMN)                     \
    COLUMN(serverId, "server_id", Text, NotNull)                    \
    COLUMN(name, "name", Text, NotNull)                             \
    COLUMN(createdAt, "created_at", Text, NotNull)                  \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                  \
    COLUMN(messageCategoryId, "message_category_id", Text, NotNull) \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(OtherMasterMessageCategoriesMessageGroupsTable,
               "other_master_message_categories_message_groups_table",
               TAVRINEX_MESSAGE_GROUPS_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterMessageCategoriesMessageGroupsTable, TAVRINEX_MESSAGE_GROUPS_COLUMNS)

}  // namespace tavrinex
