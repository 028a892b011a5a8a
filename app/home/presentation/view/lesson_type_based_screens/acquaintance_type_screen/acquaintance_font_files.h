#pragma once

namespace tavrinex {

// Makes the fonts the acquaintance screens draw keys in known to Qt, once per process; a font
// that cannot be loaded is logged and its text falls back to the default font.
void loadAcquaintanceFonts();

}  // namespace tavrinex
