/*
 * Declares the game instruction table from eight NotNull Text columns given to TAVRINEX_TABLE and
 * TAVRINEX_ROWID_COMPANION.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// `number` is text, so instructions sort in text order (1, 10, 2).
#define TAVRINEX_GAMES_GAME_INSTRUCTION_COLUMNS(COLUMN)             \
    COLUMN(serverId, "server_id", Text, NotNull)                    \
    COLUMN(number, "number", Text, NotNull)                         \
    COLUMN(instruction, "instruction", Text, NotNull)               \
    COLUMN(instructionAudio, "instruction_audio", Text, NotNull)    \
    COLUMN(audio, "audio", Text, NotNull)                           \
    COLUMN(gameId, "game_id", Text, NotNull)                        \
    COLUMN(instructionType, "game_instruction_type", Text, NotNull) \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

// The instructionType field is stored under the SQL name game_instruction_type. SQL text such as a
// condition or order passed to selectStatement must use that name, not the field name.
TAVRINEX_TABLE(OtherMasterGamesGameInstructionTable,
               "other_master_games_game_instruction_table",
               TAVRINEX_GAMES_GAME_INSTRUCTION_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterGamesGameInstructionTable, TAVRINEX_GAMES_GAME_INSTRUCTION_COLUMNS)

}  // namespace tavrinex
