#pragma once

#include "core/util/keys/keycode_mapping.h"

// The shared, process-wide entries behind KeyCodeMapping and KeyCodeMappingGerman.
namespace tavrinex::keycode_tables {

const TextTable& englishCharacters();
const TextTable& devanagariCharacters();
const TextTable& keyCodeByLabel();

// The identities of F1 to F12.
QStringList functionKeyCodes();

// Adds prefix followed by 1 to 12 (as in "F1" or "f1") for the keys F1 to F12.
void addFunctionKeyNames(TextTable& names, const QString& prefix);

// The names of special keys that both layouts' label tables and specialKeyCodeByName hold.
const TextTable& specialKeyNames();

// The lower-case names of special keys that both layouts' keyCodeByLowerCaseName hold.
const TextTable& lowerCaseSpecialKeyNames();

// Adds "Shift & " and "shift & " followed by character, both giving keyCode.
void addShiftLabels(TextTable& labels, const QString& character, const QString& keyCode);

// The labels of the special keys; spaceWithShift is the identity of Space with Shift held.
QHash<QString, std::optional<QString>> specialKeyLabels(const QString& spaceWithShift);

}  // namespace tavrinex::keycode_tables
