#pragma once

#include <QLatin1StringView>

// The font families the acquaintance screens draw keys in; the application ships each one.
namespace tavrinex::acquaintance_fonts {

// One key picture for each glyph of KeyCodeMapping::keyGlyphByKeyCode.
inline constexpr QLatin1StringView specialKey{"SpecialKey"};
// The key labels of character acquaintance, and the family that says "draw it twice".
inline constexpr QLatin1StringView all{"all"};
inline constexpr QLatin1StringView clipartEnglish{"Clipart_English"};
inline constexpr QLatin1StringView clipartMarathi{"Clipart_Marathi"};
inline constexpr QLatin1StringView clipartHindi{"Clipart_Hindi"};
inline constexpr QLatin1StringView handgestureEnglish{"Handgesture_English"};
inline constexpr QLatin1StringView handgesture{"Handgesture"};
// The key labels of key acquaintance.
inline constexpr QLatin1StringView orientationEnglish{"Orientation_English"};
inline constexpr QLatin1StringView orientation{"Orientation"};

}  // namespace tavrinex::acquaintance_fonts
