/*
 * Declares the message details table: each row holds one instruction and its audio for the message
 * group named by message_group_id.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// The group link is a plain Text column like every other id here, and this list declares no key
// constraint between the tables.
#define TAVRINEX_MESSAGE_DETAILS_COLUMNS(COLUMN)                  \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(createdAt, "created_at", Text, NotNull)                \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                \
    COLUMN(messageGroupId, "message_group_id", Text, NotNull)     \
    COLUMN(languageId, "language_id", Text, NotNull)              \
    COLUMN(instruction, "instruction", Text, NotNull)             \
    COLUMN(instructionAudio, "instruction_audio", Text, NotNull)  \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(OtherMasterMessageCategoriesMessageGroupsMessageDetailsTable,
               "other_master_message_categories_message_groups_message_details_table",
               TAVRINEX_MESSAGE_DETAILS_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterMessageCategoriesMessageGroupsMessageDetailsTable, TAVRINEX_MESSAGE_DETAILS_COLUMNS)

}  // namespace tavrinex
