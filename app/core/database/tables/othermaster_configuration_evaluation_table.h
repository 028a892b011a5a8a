/*
 * Declares the evaluation table from five NotNull Text columns, the one list passed to both
 * TAVRINEX_TABLE and TAVRINEX_ROWID_COMPANION.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// createdAt and updatedAt are Text, so they order correctly only when every value has the same
// fixed-width form.
#define TAVRINEX_EVALUATION_COLUMNS(COLUMN)                       \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(createdAt, "created_at", Text, NotNull)                \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                \
    COLUMN(configurationId, "configuration_id", Text, NotNull)    \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(OtherMasterConfigurationEvaluationTable,
               "other_master_configuration_evaluation_table",
               TAVRINEX_EVALUATION_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterConfigurationEvaluationTable, TAVRINEX_EVALUATION_COLUMNS)

}  // namespace tavrinex
