/*
 * Declares two tables, the accuracy grades and the speed grades of a certificate grade, from one
 * shared X-macro column list. Each table gets its own TAVRINEX_TABLE and TAVRINEX_ROWID_COMPANION
 * over that list, so editing the list changes both tables at once.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// The accuracy and speed grades of certificates. The grade columns keep the server's upper-case keys.
#define TAVRINEX_CERTIFICATE_GRADE_LETTER_COLUMNS(COLUMN)             \
    COLUMN(serverId, "server_id", Text, NotNull)                      \
    COLUMN(a, "A", Text, NotNull)                                     \
    COLUMN(b, "B", Text, NotNull)                                     \
    COLUMN(c, "C", Text, NotNull)                                     \
    COLUMN(createdAt, "created_at", Text, NotNull)                    \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                    \
    COLUMN(certificateGradeId, "certificate_grade_id", Text, NotNull) \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

// The two tables differ only in C++ name and SQL name, so they share every column but no rows.
// quotedIdentifier wraps the upper-case column names, and SQLite still matches them
// case-insensitively.
TAVRINEX_TABLE(OtherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTable,
               "other_master_configuration_evaluation_certificate_grade_accuracy_grade_table",
               TAVRINEX_CERTIFICATE_GRADE_LETTER_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTable,
                         TAVRINEX_CERTIFICATE_GRADE_LETTER_COLUMNS)

TAVRINEX_TABLE(OtherMasterConfigurationEvaluationCertificateGradeCertificateGradeSpeedTable,
               "other_master_configuration_evaluation_certificate_grade_certificate_grade_speed_table",
               TAVRINEX_CERTIFICATE_GRADE_LETTER_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterConfigurationEvaluationCertificateGradeCertificateGradeSpeedTable,
                         TAVRINEX_CERTIFICATE_GRADE_LETTER_COLUMNS)

}  // namespace tavrinex
