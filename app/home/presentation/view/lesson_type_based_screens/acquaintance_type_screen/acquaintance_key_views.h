#pragma once

#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_key_picture.h"

#include <QString>

#include <optional>

class QLabel;
class QWidget;

// The key drawings of the acquaintance screens, built from their view state. They sit in a
// lesson body, which the frame hides from the screen reader: the lesson speaks every key itself.
namespace tavrinex::acquaintance_views {

// Character acquaintance's right column: a special key's picture, the space picture, or any
// other key's label twice, in the course's clip-art and hand-gesture fonts; empty without a
// glyph.
QWidget* characterKeyColumn(const character_acquaintance::KeyPicture& picture, const QString& courseLanguage);

// Character acquaintance's expected-input line, in the font of the key picture.
QLabel* expectedInputLine(const QString& expectedInput, const QString& fontFamily);

// Key acquaintance's right column: the last accepted key, or an empty line of the same height.
QLabel* keyGlyphColumn(const std::optional<QString>& keyGlyph, const std::optional<QString>& fontFamily);

}  // namespace tavrinex::acquaintance_views
