#pragma once

#include "core/util/keys/keycode_mapping.h"

namespace tavrinex {

// The key tables of the German course (QWERTZ). Keys that type a character are named by their
// physical key, the USB HID usage on the keyboard page ("458756" for the A key), "S" in front
// while Shift is held; special keys keep their logical identities. What has no German table
// (glyphs, double-press keys, group rows, punctuation names) comes from KeyCodeMapping.
class KeyCodeMappingGerman {
public:
    KeyCodeMappingGerman();

    const TextTable keyCodeByLabel;
    const TextTable keyCodeByLowerCaseName;
    const KeyGroupTable keyGroups;
    const QHash<QString, std::optional<QString>> labelByKeyCode;
    const QStringList homeRowKeyCodes;
    const TextTable characterByKeyCode;
};

}  // namespace tavrinex
