#pragma once

#include <QString>

#include <cstdint>

namespace tavrinex {

// One key press or release as the lessons see it.
struct KeyEvent {
    enum class Type { Down, Up };

    Type type = Type::Down;
    // A key-down that a held key repeats.
    bool repeat = false;
    // The logical key id: for the 48 keys that type characters the code of the character the
    // key types on the US layout without modifiers (34 for the apostrophe key), whatever layout
    // is active; 2^32 + n for special keys and 2^33 + n for modifier keys, left and right apart;
    // 0 for a key that has none of these.
    std::uint64_t logicalKey = 0;
    // The USB HID usage of the physical key: page 7 in the upper 16 bits, the usage id in the
    // lower ones (0x70004 for the A key); 0 when unknown.
    std::uint32_t physicalKey = 0;
    // A single character for the keys that type one, the key's name for the others.
    QString label;
};

// Whether either Shift key and either Control key is held.
struct HeldModifiers {
    bool shift = false;
    bool control = false;
};

}  // namespace tavrinex
