/*
 * Nests a game's data by value: the game holds its difficulty type, instructions and levels, and
 * each level holds its steps, with empty vectors where none came.
 */
#pragma once

#include "core/util/enums/enumerations.h"
#include "core/util/http/json_document.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavrinex {

// A game with its instructions, levels and steps, from the configuration document.

// A typed name: a game's difficulty type or an instruction's type.
struct TypesBaseEntity {
    std::optional<qint64> id;
    // Typed as DifficultyTypeName even when it names an instruction type, so both uses draw from
    // the same enumeration.
    std::optional<DifficultyTypeName> name;
};

struct GameInstructionBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> number;
    TypesBaseEntity gameInstructionType;
    std::optional<QString> instruction;
    std::optional<QString> instructionAudio;
    std::optional<QString> audio;
};

struct StepBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> number;
    std::optional<QString> instruction;
    std::optional<QString> expectedInput;
    // Kept as a JsonValue, so the image arrives in whatever JSON form the document used.
    JsonValue image;
    std::optional<QString> instructionAudio;
};

struct LevelBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> number;
    std::optional<QString> instruction;
    std::optional<QString> instructionAudio;
    std::vector<StepBaseEntity> steps;
};

struct GameBaseEntity {
    std::optional<qint64> id;
    std::optional<qint64> number;
    std::optional<QString> name;
    std::optional<QString> nameAudio;
    std::optional<bool> published;
    TypesBaseEntity difficultyType;
    std::vector<GameInstructionBaseEntity> gameInstructions;
    std::vector<LevelBaseEntity> levels;
};

}  // namespace tavrinex
