/*
 * Declares the course character catalogue table from one X-macro column list that both
 * TAVRINEX_TABLE and TAVRINEX_ROWID_COMPANION receive, so the two expansions see the same fields
 * in the same order. All 22 columns are NotNull Text, so values that look like flags or numbers,
 * such as uses_shift or position, are stored and compared as strings.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// The character catalogue of a course: one row per key, character or named prompt.
#define TAVRINEX_CHARACTERS_COLUMNS(COLUMN)                                       \
    COLUMN(serverId, "server_id", Text, NotNull)                                  \
    COLUMN(characterTypeId, "character_type_id", Text, NotNull)                   \
    COLUMN(englishCharacter, "english_character", Text, NotNull)                  \
    COLUMN(usesShift, "uses_shift", Text, NotNull)                                \
    COLUMN(createdAt, "created_at", Text, NotNull)                                \
    COLUMN(updatedAt, "updated_at", Text, NotNull)                                \
    COLUMN(hand, "hand", Text, NotNull)                                           \
    COLUMN(finger, "finger", Text, NotNull)                                       \
    COLUMN(keyImageCode, "key_image_code", Text, NotNull)                         \
    COLUMN(imageCode, "image_code", Text, NotNull)                                \
    COLUMN(symbolCode, "symbol_code", Text, NotNull)                              \
    COLUMN(languageId, "language_id", Text, NotNull)                              \
    COLUMN(translatedCharacter, "translated_character", Text, NotNull)            \
    COLUMN(typingFeedbackSupplement, "typing_feedback_supplement", Text, NotNull) \
    COLUMN(image, "image", Text, NotNull)                                         \
    COLUMN(randomKeyImage, "random_key_image", Text, NotNull)                     \
    COLUMN(ttsText, "tts_text", Text, NotNull)                                    \
    COLUMN(symbol, "symbol", Text, NotNull)                                       \
    COLUMN(position, "position", Text, NotNull)                                   \
    COLUMN(translatedAudio, "translated_audio", Text, NotNull)                    \
    COLUMN(positionAudio, "position_audio", Text, NotNull)                        \
    COLUMN(courseLanguageId, "course_language_id", Text, NotNull)

// createTableStatement emits CREATE TABLE IF NOT EXISTS, which leaves an existing table as it is.
// A column added to this list therefore reaches older files only through an ALTER TABLE from
// addColumnStatement, and a NotNull column can be appended that way only with a non-null default.
TAVRINEX_TABLE(OtherMasterCharactersTable, "other_master_characters_table", TAVRINEX_CHARACTERS_COLUMNS)
TAVRINEX_ROWID_COMPANION(OtherMasterCharactersTable, TAVRINEX_CHARACTERS_COLUMNS)

}  // namespace tavrinex
