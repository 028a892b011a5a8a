#pragma once

#include <QString>

// The key identity strings that code compares, by name: the decimal logical key id (2^32 + n
// for special keys, 2^33 + n for modifier keys, left and right apart), "S" in front while Shift
// is held, "C" while Control is held. The layout tables keep their own entries as data.
namespace tavrinex::named_keys {

inline constexpr QLatin1StringView shiftPrefix{"S"};
inline constexpr QLatin1StringView controlPrefix{"C"};

inline constexpr QLatin1StringView f1{"4294969345"};
inline constexpr QLatin1StringView f2{"4294969346"};
inline constexpr QLatin1StringView f3{"4294969347"};
inline constexpr QLatin1StringView f4{"4294969348"};
inline constexpr QLatin1StringView f5{"4294969349"};
inline constexpr QLatin1StringView f6{"4294969350"};
inline constexpr QLatin1StringView f7{"4294969351"};
inline constexpr QLatin1StringView f8{"4294969352"};
inline constexpr QLatin1StringView f9{"4294969353"};
inline constexpr QLatin1StringView f10{"4294969354"};
inline constexpr QLatin1StringView f11{"4294969355"};
inline constexpr QLatin1StringView f12{"4294969356"};

inline constexpr QLatin1StringView enter{"4294967309"};
inline constexpr QLatin1StringView escape{"4294967323"};
inline constexpr QLatin1StringView tab{"4294967305"};
inline constexpr QLatin1StringView backspace{"4294967304"};
inline constexpr QLatin1StringView deleteKey{"4294967423"};
inline constexpr QLatin1StringView space{"32"};
// Space in the German course, which names the keys that type characters by their USB HID usage.
inline constexpr QLatin1StringView germanSpace{"458796"};

inline constexpr QLatin1StringView arrowUp{"4294968068"};
inline constexpr QLatin1StringView arrowDown{"4294968065"};
inline constexpr QLatin1StringView arrowLeft{"4294968066"};
inline constexpr QLatin1StringView arrowRight{"4294968067"};
inline constexpr QLatin1StringView home{"4294968070"};
inline constexpr QLatin1StringView end{"4294968069"};

inline constexpr QLatin1StringView shiftLeft{"8589934850"};
inline constexpr QLatin1StringView shiftRight{"8589934851"};
inline constexpr QLatin1StringView controlLeft{"8589934848"};
inline constexpr QLatin1StringView controlRight{"8589934849"};

// Skips the running sub-lesson.
inline constexpr QLatin1StringView shiftF2{"S4294969346"};
// Control held with an arrow key.
inline constexpr QLatin1StringView controlArrowLeft{"C4294968066"};
inline constexpr QLatin1StringView controlArrowRight{"C4294968067"};

}  // namespace tavrinex::named_keys
