/*
 * Declares the course configuration root table from one column list given to both TAVRINEX_TABLE
 * and TAVRINEX_ROWID_COMPANION. The first five columns are NotNull Text and the rest are Nullable.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// The configuration root of a course. The columns after `course_language_id` came with schema version 2:
// they are nullable and keep their SQL names as field names; the test columns hold lesson numbers.
#define TAVRINEX_OTHER_MASTER_CONFIGURATION_COLUMNS(COLUMN)           \
    COLUMN(serverId, "server_id", Text, NotNull)                      \
    COLUMN(createdAt, "created_at", Text, NotNull)                    \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                    \
    COLUMN(commonTestImage, "common_test_image", Text, NotNull)       \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)     \
    COLUMN(lesson_locked, "lesson_locked", Boolean, Nullable)         \
    COLUMN(mr_first_test, "mr_first_test", Integer, Nullable)         \
    COLUMN(en_first_test, "en_first_test", Integer, Nullable)         \
    COLUMN(en_mr_first_test, "en_mr_first_test", Integer, Nullable)   \
    COLUMN(hi_first_test, "hi_first_test", Integer, Nullable)         \
    COLUMN(mr_master_test, "mr_master_test", Integer, Nullable)       \
    COLUMN(en_master_test, "en_master_test", Integer, Nullable)       \
    COLUMN(en_mr_master_test, "en_mr_master_test", Integer, Nullable) \
    COLUMN(hi_master_test, "hi_master_test", Integer, Nullable)       \
    COLUMN(de_first_test, "de_first_test", Integer, Nullable)         \
    COLUMN(de_master_test, "de_master_test", Integer, Nullable)       \
    COLUMN(en_hi_first_test, "en_hi_first_test", Integer, Nullable)   \
    COLUMN(en_hi_master_test, "en_hi_master_test", Integer, Nullable) \
    COLUMN(en_kn_first_test, "en_kn_first_test", Integer, Nullable)   \
    COLUMN(en_kn_master_test, "en_kn_master_test", Integer, Nullable)

// The later columns must stay Nullable. SQLite adds a NOT NULL column only with a non-null
// default, and addColumnStatement given no default writes none, so older rows read NULL. Their
// order here differs from otherMasterConfigurationVersion2Columns, so their position in a SELECT *
// row from selectStatement depends on whether the file was created new or upgraded. lesson_locked
// is Boolean, so its CHECK admits 0, 1 and NULL.
TAVRINEX_TABLE(OtherMasterConfigurationTable,
               "other_master_configuration_table",
               TAVRINEX_OTHER_MASTER_CONFIGURATION_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterConfigurationTable, TAVRINEX_OTHER_MASTER_CONFIGURATION_COLUMNS)

}  // namespace tavrinex
