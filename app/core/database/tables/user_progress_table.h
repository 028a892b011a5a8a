/*
 * Declares the progress table, keyed by an auto-incremented id and given the keyed companion
 * rather than a row-id one. The unsent progress table expands this same column list first, so any
 * change here changes its columns too.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// One row per run of a sub-lesson. The fields keep the SQL names.
#define TAVRINEX_USER_PROGRESS_COLUMNS(COLUMN)                                   \
    COLUMN(id, "id", Integer, AutoIncrementKey)                                  \
    COLUMN(lesson_id, "lesson_id", Text, NotNull)                                \
    COLUMN(lesson_name, "lesson_name", Text, NotNull)                            \
    COLUMN(language, "language", Text, NotNull)                                  \
    COLUMN(status, "status", Text, NotNull)                                      \
    COLUMN(sublesson_id, "sublesson_id", Text, NotNull)                          \
    COLUMN(lesson_completed, "lesson_completed", Integer, NotNull)               \
    COLUMN(last_update_at_server, "last_update_at_server", DateTime, Nullable)   \
    COLUMN(last_update_at_local, "last_update_at_local", DateTime, Nullable)     \
    COLUMN(speed, "speed", Real, NotNull)                                        \
    COLUMN(accuracy, "accuracy", Real, NotNull)                                  \
    COLUMN(score, "score", Real, NotNull)

// Only the two update times are Nullable, so a row may lack either one. speed, accuracy and score
// are Real, and lesson_completed is an Integer.
TAVRINEX_TABLE(UserProgressTable, "user_progress_table", TAVRINEX_USER_PROGRESS_COLUMNS)
TAVRINEX_KEYED_COMPANION(UserProgressTable, TAVRINEX_USER_PROGRESS_COLUMNS)

}  // namespace tavrinex
