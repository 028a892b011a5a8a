/*
 * Maps a key pressed with exactly Control+Shift to the text of a menu item the menu does not show,
 * and to none otherwise.
 */
#include "home/presentation/logic/lesson_list/hidden_menu_commands.h"

#include <array>
#include <utility>

namespace tavrinex {

std::optional<QString> hiddenMenuCommand(int key, Qt::KeyboardModifiers modifiers)
{
    static const std::array<std::pair<int, const char*>, 5> commands{{
        {Qt::Key_O, "sync data offline"},
        {Qt::Key_D, "delete account"},
        {Qt::Key_P, "practice lessons"},
        {Qt::Key_K, "set dubious keys"},
        {Qt::Key_N, "Notifications"},
    }};
    // The keypad flag is masked off, so Control+Shift+O on either keyboard matches; any added Alt
    // or Meta, or a missing Control or Shift, gives none.
    if ((modifiers & ~Qt::KeypadModifier) != (Qt::ControlModifier | Qt::ShiftModifier))
        return std::nullopt;
    for (const auto& [commandKey, item] : commands) {
        if (commandKey == key)
            return QString::fromLatin1(item);
    }
    return std::nullopt;
}

}  // namespace tavrinex
