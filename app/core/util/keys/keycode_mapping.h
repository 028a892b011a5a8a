#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavrinex {

using TextTable = QHash<QString, QString>;
using KeyGroupTable = QHash<QString, QStringList>;

// The fixed key tables of the US layout (English courses) and the InScript Devanagari layout
// (Hindi and Marathi courses). Keys are key identity strings: the logical key id, "S" in front
// while Shift is held.
//
// The entries are built once per process and shared; an instance holds implicitly shared copies,
// so a caller that changes a group list it took changes only its own copy.
class KeyCodeMapping {
public:
    // Only the labels of the grave-accent key ("96", "S96") depend on the loaded course:
    // Constants::loadedCourseLanguage, read when the tables are built.
    KeyCodeMapping();
    explicit KeyCodeMapping(const QString& loadedCourseLanguage);

    const TextTable keyCodeByLabel;
    const TextTable specialKeyCodeByName;
    const TextTable keyCodeByLowerCaseName;
    const TextTable controlArrowKeyCodeByName;
    const KeyGroupTable keyGroupsForEnglish;
    const KeyGroupTable keyGroupsForInscript;
    const QHash<QString, int> rowNumberByKeyGroup;
    // Present without a value where a key has no label.
    const QHash<QString, std::optional<QString>> labelByKeyCode;
    const QStringList homeRowKeyCodes;
    const TextTable devanagariCharacterByKeyCode;
    const TextTable englishCharacterByKeyCode;
    const TextTable englishPunctuationNames;
    const TextTable germanPunctuationNames;
    const TextTable keyGlyphByKeyCode;
    const QStringList doubleTapKeyCodes;
    const QStringList devanagariCombiningSigns;
};

// The value a table holds for key, nothing when it holds none.
std::optional<QString> valueFor(const TextTable& table, const QString& key);

}  // namespace tavrinex
