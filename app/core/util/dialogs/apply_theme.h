#pragma once

#include "core/util/dialogs/theme_data.h"

class QWidget;

namespace tavrinex {

// Draws `root` and everything inside it with the theme: the screen background, text and hints
// in the theme's colours, text at its size in a family list that also draws Devanagari, the rest
// in Qt's defaults for its brightness.
void applyTheme(QWidget& root, const ThemeData& theme);

}  // namespace tavrinex
