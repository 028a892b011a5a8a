#pragma once

#include <QString>

#include <optional>

namespace tavrinex {

// The menu's items that it does not show, reached by keys on the lesson list (docs/keyboard.md):
// Control+Shift with a letter no lesson screen uses.
std::optional<QString> hiddenMenuCommand(int key, Qt::KeyboardModifiers modifiers);

}  // namespace tavrinex
