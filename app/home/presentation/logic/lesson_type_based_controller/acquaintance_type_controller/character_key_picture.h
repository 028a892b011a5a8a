#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What character acquaintance shows of the key a sub-task expects, and which keys answer the
// home-row sub-task. The course language is the stored code ("MR", "DE", ...), nothing when none.
namespace tavrinex::character_acquaintance {

// The expected input answered by any key of the home row.
inline constexpr QLatin1StringView anyHomeRowKey{"Any(list_of_home_row_key)"};

struct KeyPicture {
    // The text drawn for the expected key; nothing when the label table does not know the input.
    std::optional<QString> keyGlyph;
    // "SpecialKey" for a key with a key picture, "all" for every other input (then drawn twice).
    std::optional<QString> fontFamily;
    bool isSpaceKey = false;
};

// The picture of an expected input (nothing without a sub-task). Only the label table finds the
// key: "ENTER" has no picture although the evaluation accepts Enter.
KeyPicture keyPicture(const std::optional<QString>& expectedInput, const std::optional<QString>& courseLanguage);

// The expected-input line of the left column: the input, empty for the home-row answer.
QString expectedInputLine(const QString& expectedInput);

struct LabelFonts {
    QString clipArt;
    QString handGesture;
};

// The two fonts a key label is drawn in, chosen by the course.
LabelFonts labelFonts(const QString& courseLanguage);

// Whether the sub-task is answered by any home-row key; its wrong keys are not counted.
bool isHomeRowAnswer(const QString& expectedInput);

// Caps Lock, the home row's keys and Enter, in the course's key identities.
QStringList homeRowKeyCodes(const std::optional<QString>& courseLanguage);

}  // namespace tavrinex::character_acquaintance
