/*
 * Declares the certificate-grade table: five NotNull Text columns shared by TAVRINEX_TABLE and
 * TAVRINEX_ROWID_COMPANION.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// evaluation_id is Text here, as in the accuracy and speed grading tables, so any join between
// them compares strings.
#define TAVRINEX_CERTIFICATE_GRADE_COLUMNS(COLUMN)                \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(createdAt, "created_at", Text, NotNull)                \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                \
    COLUMN(evaluationId, "evaluation_id", Text, NotNull)          \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(OtherMasterConfigurationEvaluationCertificateGradeTable,
               "other_master_configuration_evaluation_certificate_grade_table",
               TAVRINEX_CERTIFICATE_GRADE_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterConfigurationEvaluationCertificateGradeTable, TAVRINEX_CERTIFICATE_GRADE_COLUMNS)

}  // namespace tavrinex
