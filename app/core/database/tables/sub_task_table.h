/*
 * Declares the sub-task table: each row is one typing step of a task. A row holds the expected
 * input, the starting and expected cursor positions, and the feedback and success texts with their
 * audio. The table and its row-id companion expand one column list.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// Only number and the two cursor positions are Integer. keystrokes_count is declared Text, so it
// comes back as a string and must be parsed before any arithmetic. task_id, character_type_id and
// expected_input_type_id are text ids.
#define TAVRINEX_SUB_TASK_COLUMNS(COLUMN)                                            \
    COLUMN(serverId, "server_id", Text, NotNull)                                     \
    COLUMN(taskId, "task_id", Text, NotNull)                                         \
    COLUMN(characterTypeId, "character_type_id", Text, NotNull)                      \
    COLUMN(expectedInputTypeId, "expected_input_type_id", Text, NotNull)             \
    COLUMN(number, "number", Integer, NotNull)                                       \
    COLUMN(instruction, "instruction", Text, NotNull)                                \
    COLUMN(startingCursorPos, "starting_cursor_pos", Integer, NotNull)               \
    COLUMN(expectedCursorPos, "expected_cursor_pos", Integer, NotNull)               \
    COLUMN(createdAt, "created_at", Text, NotNull)                                   \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                                   \
    COLUMN(expectedInput, "expected_input", Text, NotNull)                           \
    COLUMN(keystrokesCount, "keystrokes_count", Text, NotNull)                       \
    COLUMN(typingFeedbackSupplement, "typing_feedback_supplement", Text, NotNull)    \
    COLUMN(infoSuccess, "info_success", Text, NotNull)                               \
    COLUMN(instructionAudio, "instruction_audio", Text, NotNull)                     \
    COLUMN(expectedInputAudio, "expected_input_audio", Text, NotNull)                \
    COLUMN(feedbackAudio, "feedback_audio", Text, NotNull)                           \
    COLUMN(infoSuccessAudio, "info_success_audio", Text, NotNull)                    \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

TAVRINEX_TABLE(SubTaskTable, "sub_task_table", TAVRINEX_SUB_TASK_COLUMNS)
TAVRINEX_ROWID_COMPANION(SubTaskTable, TAVRINEX_SUB_TASK_COLUMNS)

}  // namespace tavrinex
