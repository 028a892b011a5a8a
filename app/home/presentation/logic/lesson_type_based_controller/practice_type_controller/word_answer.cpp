/*
 * Decides a word answer by checks that each can accept: exact text, the key the box's label types
 * matching the named key, or a blank box answered by the named key itself; tables come from the
 * German mapping for course de and the default one otherwise.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_answer.h"

#include "core/util/keys/kecode_mapping_german.h"
#include "core/util/keys/keycode_mapping.h"

#include <optional>

namespace tavrinex {
namespace {

struct AnswerTables {
    TextTable keyCodeByLabel;
    TextTable keyCodeByLowerCaseName;
};

// The code is case-folded and trimmed first, so " DE" also picks the German tables.
AnswerTables tablesFor(const QString& courseLanguage)
{
    if (courseLanguage.toLower().trimmed() == u"de") {
        const KeyCodeMappingGerman german;
        return {german.keyCodeByLabel, german.keyCodeByLowerCaseName};
    }
    const KeyCodeMapping mapping;
    return {mapping.keyCodeByLabel, mapping.keyCodeByLowerCaseName};
}

}  // namespace

bool isRightWordAnswer(const QString& expected, const QString& box, const QString& pressedKeyCode,
                       const QString& courseLanguage)
{
    const QString wanted = expected.trimmed();
    if (wanted == box)
        return true;
    const AnswerTables tables = tablesFor(courseLanguage);
    // The expected input is looked up as a label first; a missing entry or a "null" value falls
    // back to its lower-case name, so capitals in the name still find it.
    std::optional<QString> keyCode = valueFor(tables.keyCodeByLabel, wanted);
    if (!keyCode || *keyCode == u"null")
        keyCode = valueFor(tables.keyCodeByLowerCaseName, wanted.toLower());
    if (!keyCode)
        return false;
    // A box with no label entry yields none here and never equals the found key code.
    if (valueFor(tables.keyCodeByLabel, box) == keyCode)
        return true;
    // Last check: the box is blank after trimming, the pressed key equals the named key, and some
    // label in the table types that key.
    const bool namedKeyOnEmptyBox = box.trimmed().isEmpty() && pressedKeyCode == *keyCode;
    return namedKeyOnEmptyBox && tables.keyCodeByLabel.values().contains(pressedKeyCode);
}

}  // namespace tavrinex
