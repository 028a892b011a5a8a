/*
 * Declares the accuracy and the speed grading tables of an evaluation from one column list. Each
 * table is paired with a TAVRINEX_ROWID_COMPANION over the same list, so both always have the same
 * nine columns.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// The accuracy and the speed grading share one column list; slabs and percentages are decimal text.
#define TAVRINEX_EVALUATION_GRADING_COLUMNS(COLUMN)                         \
    COLUMN(serverId, "server_id", Text, NotNull)                            \
    COLUMN(lowerLevelSlab, "lower_level_slab", Text, NotNull)               \
    COLUMN(middleLevelSlab, "middle_level_slab", Text, NotNull)             \
    COLUMN(highLevelSlab, "high_level_slab", Text, NotNull)                 \
    COLUMN(testPassingPercentage, "test_passing_percentage", Text, NotNull) \
    COLUMN(createdAt, "created_at", Text, NotNull)                          \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                          \
    COLUMN(evaluationId, "evaluation_id", Text, NotNull)                    \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

// Every value is Text, so a comparison such as test_passing_percentage >= 9 is done on strings,
// because the number takes the column's TEXT affinity. In that comparison '10' ranks below '9', so
// numeric checks need a CAST.
TAVRINEX_TABLE(OtherMasterConfigurationEvaluationAccuracyTable,
               "other_master_configuration_evaluation_accuracy_table",
               TAVRINEX_EVALUATION_GRADING_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterConfigurationEvaluationAccuracyTable, TAVRINEX_EVALUATION_GRADING_COLUMNS)

TAVRINEX_TABLE(OtherMasterConfigurationEvaluationSpeedTable,
               "other_master_configuration_evaluation_speed_table",
               TAVRINEX_EVALUATION_GRADING_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterConfigurationEvaluationSpeedTable, TAVRINEX_EVALUATION_GRADING_COLUMNS)

}  // namespace tavrinex
