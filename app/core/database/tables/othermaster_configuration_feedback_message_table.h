/*
 * Declares the feedback-settings table of a configuration from eight NotNull Text columns shared
 * by TAVRINEX_TABLE and TAVRINEX_ROWID_COMPANION.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// The feedback settings: wrong attempts at which the key position is told and help is advised.
#define TAVRINEX_FEEDBACK_MESSAGE_COLUMNS(COLUMN)                    \
    COLUMN(serverId, "server_id", Text, NotNull)                     \
    COLUMN(positionGuidance, "position_guidance", Text, NotNull)     \
    COLUMN(humanHelp, "human_help", Text, NotNull)                   \
    COLUMN(longKeyPressTimer, "long_key_press_timer", Text, NotNull) \
    COLUMN(createdAt, "created_at", Text, NotNull)                   \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                   \
    COLUMN(configurationId, "configuration_id", Text, NotNull)       \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

// position_guidance, human_help and long_key_press_timer hold numbers as Text, so a count such as
// '3' must be converted before it is compared with a tally of wrong attempts.
TAVRINEX_TABLE(OtherMasterConfigurationFeedbackMessageTable,
               "other_master_configuration_feedback_message_table",
               TAVRINEX_FEEDBACK_MESSAGE_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterConfigurationFeedbackMessageTable, TAVRINEX_FEEDBACK_MESSAGE_COLUMNS)

}  // namespace tavrinex
