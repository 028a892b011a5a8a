#pragma once

#include <cstdint>

namespace tavrinex {

// A colour as 0xAARRGGBB.
using Argb = std::uint32_t;

enum class Brightness { light, dark };

// What the screens draw with: the chosen text size and colours and the brightness that decides
// the defaults of everything else.
struct ThemeData {
    Brightness brightness = Brightness::light;
    Argb backgroundColor = 0xFFFFFFFF;
    Argb foregroundColor = 0xFF000000;
    double fontSize = 26;

    bool operator==(const ThemeData&) const = default;
};

}  // namespace tavrinex
