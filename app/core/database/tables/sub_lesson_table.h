/*
 * Declares the sub-lesson table: one row per sub-lesson of a lesson, holding its title,
 * instruction and success and quitting messages. Each of these text fields has an audio column
 * beside it, and all are expanded from one list into the table and its row-id companion.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// number is the only Integer column. lesson_id and lesson_type_id refer to other rows by text id,
// and every column is NotNull.
#define TAVRINEX_SUB_LESSON_COLUMNS(COLUMN)                          \
    COLUMN(serverId, "server_id", Text, NotNull)                     \
    COLUMN(lessonId, "lesson_id", Text, NotNull)                     \
    COLUMN(lessonTypeId, "lesson_type_id", Text, NotNull)            \
    COLUMN(number, "number", Integer, NotNull)                       \
    COLUMN(createdAt, "created_at", Text, NotNull)                   \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                   \
    COLUMN(title, "title", Text, NotNull)                            \
    COLUMN(instruction, "instruction", Text, NotNull)                \
    COLUMN(infoSuccess, "info_success", Text, NotNull)               \
    COLUMN(infoQuitting, "info_quitting", Text, NotNull)             \
    COLUMN(titleAudio, "title_audio", Text, NotNull)                 \
    COLUMN(instructionAudio, "instruction_audio", Text, NotNull)     \
    COLUMN(infoSuccessAudio, "info_success_audio", Text, NotNull)    \
    COLUMN(infoQuittingAudio, "info_quitting_audio", Text, NotNull)  \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(SubLessonTable, "sub_lesson_table", TAVRINEX_SUB_LESSON_COLUMNS)
TAVRINEX_ROWID_COMPANION(SubLessonTable, TAVRINEX_SUB_LESSON_COLUMNS)

}  // namespace tavrinex
