/*
 * Declares the game level steps table from nine NotNull columns, one list shared by TAVRINEX_TABLE
 * and TAVRINEX_ROWID_COMPANION.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// Unlike the other number columns, a step's `number` is an integer, so steps sort numerically.
#define TAVRINEX_GAMES_LEVELS_STEPS_COLUMNS(COLUMN)               \
    COLUMN(serverId, "server_id", Text, NotNull)                  \
    COLUMN(number, "number", Integer, NotNull)                    \
    COLUMN(instruction, "instruction", Text, NotNull)             \
    COLUMN(instructionAudio, "instruction_audio", Text, NotNull)  \
    COLUMN(expectedInput, "expected_input", Text, NotNull)        \
    COLUMN(image, "image", Text, NotNull)                         \
    COLUMN(gameId, "game_id", Text, NotNull)                      \
    COLUMN(levelId, "level_id", Text, NotNull)                    \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

// Because number is Integer, ORDER BY number puts 2 before 10, whereas the levels table keeps its
// number as Text. Every other column is Text, including game_id and level_id.
TAVRINEX_TABLE(OtherMasterGamesLevelsStepsTable,
               "other_master_games_levels_steps_table",
               TAVRINEX_GAMES_LEVELS_STEPS_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterGamesLevelsStepsTable, TAVRINEX_GAMES_LEVELS_STEPS_COLUMNS)

}  // namespace tavrinex
