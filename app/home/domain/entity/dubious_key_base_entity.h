/*
 * Nests a dubious key's data by value: each key holds its offered rows, and each row holds its
 * instruction types, with empty vectors when none came.
 */
#pragma once

#include "core/util/enums/enumerations.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavrinex {

// A key whose keyboard row the learner is asked for, the rows offered and their instructions.

struct DubiousInstructionTypeBaseEntity {
    std::optional<qint64> id;
    std::optional<DubiousInstructionTypeName> name;
    std::optional<qint64> rowId;
    std::optional<qint64> lessonTypeId;
    std::optional<qint64> languageId;
    std::optional<QString> instruction;
    std::optional<QString> instructionAudio;
};

struct RowBaseEntity {
    std::optional<qint64> id;
    std::optional<QString> rowName;
    // This hand is optional, whereas CharacterBaseEntity keeps a required hand defaulting to
    // EMPTY, so a row may carry no hand at all.
    std::optional<Hand> hand;
    std::optional<Finger> finger;
    std::optional<qint64> dubiousKeyId;
    std::optional<qint64> languageId;
    std::optional<QString> fingerPosition;
    std::vector<DubiousInstructionTypeBaseEntity> dubiousInstructionTypes;
};

struct DubiousKeyBaseEntity {
    std::optional<qint64> id;
    std::optional<QString> keyName;
    std::optional<qint64> characterId;
    std::optional<qint64> languageId;
    std::vector<RowBaseEntity> rows;
};

}  // namespace tavrinex
