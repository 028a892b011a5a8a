/*
 * Turns an expected-input type name into the sub-task's action and the key-up edits it allows;
 * both read the name case-folded, by substring.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_editing_input.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

// Order matters: "exact" wins over all, then no starting text forces keyOnly, so a name holding
// both "cursor" and "delete" gives cursor. No name falls through to text, or keyOnly without a
// starting text.
WordEditingInput wordEditingInputOf(const std::optional<QString>& typeName, bool noPreloadedText)
{
    const QString name = typeName.value_or(QString()).toLower();
    if (name.contains(u"exact"_s))
        return WordEditingInput::exact;
    if (noPreloadedText)
        return WordEditingInput::keyOnly;
    if (name.contains(u"cursor"_s))
        return WordEditingInput::cursor;
    if (name.contains(u"back_space"_s))
        return WordEditingInput::backSpace;
    if (name.contains(u"delete"_s))
        return WordEditingInput::deleteKey;
    return WordEditingInput::text;
}

// Typing on key-up is off for keyOnly and for Backspace or Delete names; "any" turns on both
// editing keys, so a name with "any" and "delete" allows Backspace and Delete but no typing.
WordEditingKeyUpEdits wordEditingKeyUpEdits(const std::optional<QString>& typeName, WordEditingInput input)
{
    if (!typeName || input == WordEditingInput::exact)
        return {};
    const QString name = typeName->toLower();
    const bool backSpace = name.contains(u"back_space"_s);
    const bool deletes = name.contains(u"delete"_s);
    const bool any = name.contains(u"any"_s);
    return {.typing = input != WordEditingInput::keyOnly && !backSpace && !deletes,
            .backspace = backSpace || any,
            .deleteKey = deletes || any};
}

}  // namespace tavrinex
