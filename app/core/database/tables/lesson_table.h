/*
 * Declares the lesson table through an X-macro: TAVRINEX_LESSON_COLUMNS expands its COLUMN
 * argument once per column with field name, SQL name, kind and nullability. The same list is
 * passed to TAVRINEX_TABLE and TAVRINEX_ROWID_COMPANION.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// number and weightage are Integer, so they sort numerically. Every column is NotNull, so an
// insert that leaves one out fails.
#define TAVRINEX_LESSON_COLUMNS(COLUMN)                              \
    COLUMN(serverId, "server_id", Text, NotNull)                     \
    COLUMN(number, "number", Integer, NotNull)                       \
    COLUMN(name, "name", Text, NotNull)                              \
    COLUMN(createdAt, "created_at", Text, NotNull)                   \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                   \
    COLUMN(infoQuitting, "info_quitting", Text, NotNull)             \
    COLUMN(infoSuccess, "info_success", Text, NotNull)               \
    COLUMN(nameAudio, "name_audio", Text, NotNull)                   \
    COLUMN(infoQuittingAudio, "info_quitting_audio", Text, NotNull)  \
    COLUMN(infoSuccessAudio, "info_success_audio", Text, NotNull)    \
    COLUMN(practiceOnly, "practice_only", Boolean, NotNull)          \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)    \
    COLUMN(lesson_type_name, "lesson_type_name", Text, NotNull)      \
    COLUMN(weightage, "weightage", Integer, NotNull)

TAVRINEX_TABLE(LessonTable, "lesson_table", TAVRINEX_LESSON_COLUMNS)
TAVRINEX_ROWID_COMPANION(LessonTable, TAVRINEX_LESSON_COLUMNS)

}  // namespace tavrinex
