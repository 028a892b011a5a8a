/*
 * Declares the task table: one row per task of a sub-lesson, with its instruction, preloaded text
 * and their audio. The rows come from one column list that both the table and its row-id companion
 * expand.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// reinforcement_applicable is the one Boolean column, and reinforcement_count is an Integer beside
// number. The remaining columns, sub_lesson_id and both language ids included, are NotNull Text.
#define TAVRINEX_TASK_COLUMNS(COLUMN)                                           \
    COLUMN(serverId, "server_id", Text, NotNull)                                \
    COLUMN(subLessonId, "sub_lesson_id", Text, NotNull)                         \
    COLUMN(number, "number", Integer, NotNull)                                  \
    COLUMN(reinforcementApplicable, "reinforcement_applicable", Boolean, NotNull) \
    COLUMN(reinforcementCount, "reinforcement_count", Integer, NotNull)         \
    COLUMN(createdAt, "created_at", Text, NotNull)                              \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                              \
    COLUMN(instruction, "instruction", Text, NotNull)                           \
    COLUMN(preloadedText, "preloaded_text", Text, NotNull)                      \
    COLUMN(instructionAudio, "instruction_audio", Text, NotNull)                \
    COLUMN(preloadedTextAudio, "preloaded_text_audio", Text, NotNull)           \
    COLUMN(languageId, "language_id", Text, NotNull)                            \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(TaskTable, "task_table", TAVRINEX_TASK_COLUMNS)
TAVRINEX_ROWID_COMPANION(TaskTable, TAVRINEX_TASK_COLUMNS)

}  // namespace tavrinex
