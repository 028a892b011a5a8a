#pragma once

#include <QString>

#include <optional>

namespace tavrinex::key_acquaintance {

struct KeySymbol {
    QString glyph;
    QString fontFamily;
};

// How key acquaintance draws an accepted key: its key picture in "SpecialKey", else its label
// (the course's key name where the label table has none) in the course's orientation font.
KeySymbol keySymbol(const QString& keyCode, const QString& keyName, const std::optional<QString>& courseLanguage);

}  // namespace tavrinex::key_acquaintance
