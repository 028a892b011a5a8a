/*
 * Maps between native scan codes, USB HID usages and the application's logical key ids through one
 * constant table of PC keyboard keys, and builds KeyEvents from its entries. Each lookup is a
 * linear scan that returns a pointer into that table, or nullptr when no entry matches. The
 * pointers stay valid for the whole program because the table is static. Native scan codes are
 * first brought into the table's form for the platform, Windows extended codes or XKB keycodes,
 * before they are compared.
 */
#include "platform/physical_keys.h"

#include <QtGlobal>

#include <array>

namespace tavrinex {
namespace {

// Flags above every 32-bit value, so the logical id of a key that types no character cannot equal
// a character code; special marks keys such as Enter or F1, modifier marks the modifier keys.
constexpr std::uint64_t special = std::uint64_t(1) << 32;
// The ids in modifier_keys are built the same way: controlLeft, 8589934848, is 2^33 (8589934592)
// plus 256, the id of Control Left below.
constexpr std::uint64_t modifier = std::uint64_t(1) << 33;

// The keys that type characters carry the code of their unshifted US character (the apostrophe
// key 34); their label is that character, upper case for letters.
constexpr std::array keys{
    PhysicalKey{0x70035, 0x29, 41, 96, u"`"},
    PhysicalKey{0x7001E, 0x02, 2, 49, u"1"},
    PhysicalKey{0x7001F, 0x03, 3, 50, u"2"},
    PhysicalKey{0x70020, 0x04, 4, 51, u"3"},
    PhysicalKey{0x70021, 0x05, 5, 52, u"4"},
    PhysicalKey{0x70022, 0x06, 6, 53, u"5"},
    PhysicalKey{0x70023, 0x07, 7, 54, u"6"},
    PhysicalKey{0x70024, 0x08, 8, 55, u"7"},
    PhysicalKey{0x70025, 0x09, 9, 56, u"8"},
    PhysicalKey{0x70026, 0x0A, 10, 57, u"9"},
    PhysicalKey{0x70027, 0x0B, 11, 48, u"0"},
    PhysicalKey{0x7002D, 0x0C, 12, 45, u"-"},
    PhysicalKey{0x7002E, 0x0D, 13, 61, u"="},
    PhysicalKey{0x7002A, 0x0E, 14, special + 8, u"Backspace"},
    PhysicalKey{0x7002B, 0x0F, 15, special + 9, u"Tab"},
    PhysicalKey{0x70014, 0x10, 16, 113, u"Q"},
    PhysicalKey{0x7001A, 0x11, 17, 119, u"W"},
    PhysicalKey{0x70008, 0x12, 18, 101, u"E"},
    PhysicalKey{0x70015, 0x13, 19, 114, u"R"},
    PhysicalKey{0x70017, 0x14, 20, 116, u"T"},
    PhysicalKey{0x7001C, 0x15, 21, 121, u"Y"},
    PhysicalKey{0x70018, 0x16, 22, 117, u"U"},
    PhysicalKey{0x7000C, 0x17, 23, 105, u"I"},
    PhysicalKey{0x70012, 0x18, 24, 111, u"O"},
    PhysicalKey{0x70013, 0x19, 25, 112, u"P"},
    PhysicalKey{0x7002F, 0x1A, 26, 91, u"["},
    PhysicalKey{0x70030, 0x1B, 27, 93, u"]"},
    PhysicalKey{0x70028, 0x1C, 28, special + 13, u"Enter"},
    PhysicalKey{0x700E0, 0x1D, 29, modifier + 256, u"Control Left"},
    PhysicalKey{0x70004, 0x1E, 30, 97, u"A"},
    PhysicalKey{0x70016, 0x1F, 31, 115, u"S"},
    PhysicalKey{0x70007, 0x20, 32, 100, u"D"},
    PhysicalKey{0x70009, 0x21, 33, 102, u"F"},
    PhysicalKey{0x7000A, 0x22, 34, 103, u"G"},
    PhysicalKey{0x7000B, 0x23, 35, 104, u"H"},
    PhysicalKey{0x7000D, 0x24, 36, 106, u"J"},
    PhysicalKey{0x7000E, 0x25, 37, 107, u"K"},
    PhysicalKey{0x7000F, 0x26, 38, 108, u"L"},
    PhysicalKey{0x70033, 0x27, 39, 59, u";"},
    PhysicalKey{0x70034, 0x28, 40, 34, u"'"},
    PhysicalKey{0x700E1, 0x2A, 42, modifier + 258, u"Shift Left"},
    // The key beside Enter: backslash on ANSI keyboards, number sign on ISO ones.
    PhysicalKey{0x70031, 0x2B, 43, 92, u"\\"},
    PhysicalKey{0x7001D, 0x2C, 44, 122, u"Z"},
    PhysicalKey{0x7001B, 0x2D, 45, 120, u"X"},
    PhysicalKey{0x70006, 0x2E, 46, 99, u"C"},
    PhysicalKey{0x70019, 0x2F, 47, 118, u"V"},
    PhysicalKey{0x70005, 0x30, 48, 98, u"B"},
    PhysicalKey{0x70011, 0x31, 49, 110, u"N"},
    PhysicalKey{0x70010, 0x32, 50, 109, u"M"},
    PhysicalKey{0x70036, 0x33, 51, 44, u","},
    PhysicalKey{0x70037, 0x34, 52, 46, u"."},
    PhysicalKey{0x70038, 0x35, 53, 47, u"/"},
    PhysicalKey{0x700E5, 0x36, 54, modifier + 259, u"Shift Right"},
    PhysicalKey{0x700E2, 0x38, 56, modifier + 260, u"Alt Left"},
    PhysicalKey{0x7002C, 0x39, 57, 32, u" "},
    PhysicalKey{0x70039, 0x3A, 58, special + 260, u"Caps Lock"},
    PhysicalKey{0x7003A, 0x3B, 59, special + 2049, u"F1"},
    PhysicalKey{0x7003B, 0x3C, 60, special + 2050, u"F2"},
    PhysicalKey{0x7003C, 0x3D, 61, special + 2051, u"F3"},
    PhysicalKey{0x7003D, 0x3E, 62, special + 2052, u"F4"},
    PhysicalKey{0x7003E, 0x3F, 63, special + 2053, u"F5"},
    PhysicalKey{0x7003F, 0x40, 64, special + 2054, u"F6"},
    PhysicalKey{0x70040, 0x41, 65, special + 2055, u"F7"},
    PhysicalKey{0x70041, 0x42, 66, special + 2056, u"F8"},
    PhysicalKey{0x70042, 0x43, 67, special + 2057, u"F9"},
    PhysicalKey{0x70043, 0x44, 68, special + 2058, u"F10"},
    PhysicalKey{0x70044, 0x57, 87, special + 2059, u"F11"},
    PhysicalKey{0x70045, 0x58, 88, special + 2060, u"F12"},
    PhysicalKey{0x70029, 0x01, 1, special + 27, u"Escape"},
    PhysicalKey{0x700E4, 0x11D, 97, modifier + 257, u"Control Right"},
    PhysicalKey{0x700E6, 0x138, 100, modifier + 261, u"Alt Right"},
    PhysicalKey{0x7004A, 0x147, 102, special + 774, u"Home"},
    PhysicalKey{0x70052, 0x148, 103, special + 772, u"Arrow Up"},
    PhysicalKey{0x70050, 0x14B, 105, special + 770, u"Arrow Left"},
    PhysicalKey{0x7004F, 0x14D, 106, special + 771, u"Arrow Right"},
    PhysicalKey{0x7004D, 0x14F, 107, special + 773, u"End"},
    PhysicalKey{0x70051, 0x150, 108, special + 769, u"Arrow Down"},
    PhysicalKey{0x7004C, 0x153, 111, special + 127, u"Delete"},
    PhysicalKey{0x700E3, 0x15B, 125, modifier + 262, u"Meta Left"},
};

// Returns the first entry, in table order, for which matches holds, so table order decides any
// tie.
template <typename Matches>
const PhysicalKey* find(Matches matches)
{
    for (const PhysicalKey& key : keys) {
        if (matches(key))
            return &key;
    }
    return nullptr;
}

}  // namespace

// Only one branch is compiled: Windows compares against windowsScanCode, every other platform
// against linuxEvdevCode.
const PhysicalKey* physicalKeyForNativeScanCode(std::uint32_t nativeScanCode)
{
#ifdef Q_OS_WIN
    // Extended keys come with 0x100 added; accept the 0xE0 prefix as well.
    if ((nativeScanCode & 0xFF00) == 0xE000)
        nativeScanCode = 0x100 | (nativeScanCode & 0xFF);
    // For example, an arrow key reported as 0xE048 becomes 0x148, which is Arrow Up's
    // windowsScanCode; a code already in the 0x100 form passes through unchanged.
    return find([nativeScanCode](const PhysicalKey& key) { return key.windowsScanCode == nativeScanCode; });
#else
    // X11 and Wayland report XKB keycodes, which are the evdev codes plus 8.
    if (nativeScanCode < 8)
        return nullptr;
    // The check above keeps this unsigned subtraction from wrapping; for example, XKB keycode 38
    // gives evdev 30, the A key.
    const std::uint32_t evdev = nativeScanCode - 8;
    return find([evdev](const PhysicalKey& key) { return key.linuxEvdevCode == evdev; });
#endif
}

const PhysicalKey* physicalKeyForLogicalKey(std::uint64_t logicalKey)
{
    // Printable keys match only their unshifted character code: for example, 65 finds no key,
    // because the A key is 97.
    return find([logicalKey](const PhysicalKey& key) { return key.logicalKey == logicalKey; });
}

const PhysicalKey* physicalKeyForHidUsage(std::uint32_t hidUsage)
{
    // The KeyEvents made below carry hidUsage as their physicalKey, so that value leads back to
    // its entry here.
    return find([hidUsage](const PhysicalKey& key) { return key.hidUsage == hidUsage; });
}

KeyEvent keyEventFor(const PhysicalKey& key, KeyEvent::Type type, bool repeat)
{
    // logicalKey and physicalKey are copied from the entry; the label is read from its UTF-16
    // string up to the terminating null.
    return KeyEvent{.type = type,
                    .repeat = repeat,
                    .logicalKey = key.logicalKey,
                    .physicalKey = key.hidUsage,
                    .label = QString::fromUtf16(key.label)};
}

}  // namespace tavrinex
