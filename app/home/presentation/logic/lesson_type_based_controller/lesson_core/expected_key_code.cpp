/*
 * Maps a sub-task's expected input to a key code. It first tries the label table, then the
 * lower-case name table, and uses the German tables when the course language is "de".
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/expected_key_code.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/keys/kecode_mapping_german.h"
#include "core/util/keys/keycode_mapping.h"

namespace tavrinex {

std::optional<QString> expectedKeyCode(const QString& expectedInput, ExpectedLabel label)
{
    const QString expected = expectedInput.trimmed();
    const auto course = CommonFunctionUtil::shared().getCurrentCourseLanguage().value_or(QString()).toLower().trimmed();
    const bool german = course == u"de";
    const TextTable byLabel = german ? KeyCodeMappingGerman().keyCodeByLabel : KeyCodeMapping().keyCodeByLabel;
    // A label entry whose code is the text "null" counts as missing, so the name table is tried
    // next.
    if (const auto code = valueFor(byLabel, label == ExpectedLabel::trimmed ? expected : expectedInput);
        code && *code != u"null")
        return code;
    const TextTable byName =
        german ? KeyCodeMappingGerman().keyCodeByLowerCaseName : KeyCodeMapping().keyCodeByLowerCaseName;
    // The name lookup always uses the trimmed, lower-cased input, whatever label mode was asked
    // for.
    return valueFor(byName, expected.toLower());
}

}  // namespace tavrinex
