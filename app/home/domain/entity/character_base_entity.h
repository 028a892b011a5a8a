#pragma once

#include "core/util/enums/enumerations.h"
#include "core/util/http/json_document.h"

#include <QString>

#include <optional>

namespace tavrinex {

// One character of a course's keyboard, from the configuration document.

struct CharacterTypeBaseEntity {
    std::optional<qint64> id;
    std::optional<CharacterTypeName> name;
};

struct CharacterBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> characterTypeId;
    std::optional<QString> englishCharacter;
    std::optional<bool> usesShift;
    // Always one of the table's values: a character without a known hand fails the document.
    Hand hand = Hand::EMPTY;
    std::optional<Finger> finger;
    JsonValue keyImageCode;
    JsonValue imageCode;
    JsonValue symbolCode;
    std::optional<qint64> languageId;
    std::optional<QString> translatedCharacter;
    std::optional<QString> typingFeedbackSupplement;
    JsonValue image;
    JsonValue randomKeyImage;
    std::optional<QString> ttsText;
    std::optional<QString> symbol;
    std::optional<QString> position;
    std::optional<QString> translatedAudio;
    std::optional<QString> positionAudio;
    CharacterTypeBaseEntity characterType;
};

}  // namespace tavrinex
