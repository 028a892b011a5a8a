#pragma once

#include <QString>

namespace tavrinex {

// Whether the box answers the expected input: the same text exactly (the expected input
// trimmed, the box as it stands), or the key that types the box's one character is the key the
// expected input names ("आ की मात्रा"), or an empty box answered by the named key itself
// (Enter). The German course names its keys by their physical position.
bool isRightWordAnswer(const QString& expected, const QString& box, const QString& pressedKeyCode,
                       const QString& courseLanguage);

}  // namespace tavrinex
