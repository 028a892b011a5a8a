#pragma once

#include "platform/key_event.h"

#include <cstdint>

namespace tavrinex {

// One key of a PC keyboard that the lessons know: how the operating systems name its position
// and what it means to us.
struct PhysicalKey {
    std::uint32_t hidUsage;          // USB HID usage, keyboard page (0x70004 for A)
    std::uint16_t windowsScanCode;   // scan code set 1, 0x100 added for the 0xE0-prefixed keys
    std::uint16_t linuxEvdevCode;    // Linux input event code (X11 keycode minus 8)
    std::uint64_t logicalKey;        // see KeyEvent::logicalKey
    const char16_t* label;           // see KeyEvent::label
};

// The key at the native scan code that Qt reports on this platform, nullptr for one we do not know.
const PhysicalKey* physicalKeyForNativeScanCode(std::uint32_t nativeScanCode);
const PhysicalKey* physicalKeyForLogicalKey(std::uint64_t logicalKey);
const PhysicalKey* physicalKeyForHidUsage(std::uint32_t hidUsage);

// The event of pressing or releasing key.
KeyEvent keyEventFor(const PhysicalKey& key, KeyEvent::Type type, bool repeat = false);

// Logical ids of the modifier keys, which the keyboard state follows.
namespace modifier_keys {
inline constexpr std::uint64_t controlLeft = 8589934848;
inline constexpr std::uint64_t controlRight = 8589934849;
inline constexpr std::uint64_t shiftLeft = 8589934850;
inline constexpr std::uint64_t shiftRight = 8589934851;
}  // namespace modifier_keys

}  // namespace tavrinex
