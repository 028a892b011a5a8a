/*
 * Pins down how wordEditingInputOf maps an optional lesson type name and a no-text flag to a
 * WordEditingInput. It also pins down which key-up edits wordEditingKeyUpEdits allows for that
 * name and the derived input.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_editing_input.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Case is ignored, and the name is searched for exact first, then cursor, then back_space, then
// delete; anything else, and no name, gives text. Without a starting text, every result except
// exact becomes keyOnly.
TEST(WordEditingInputTest, TheTypeNameGivesTheInputInOrderAndWithoutATextOnlyExactDiffers)
{
    using I = WordEditingInput;
    struct Case {
        std::optional<QString> name;
        I withText;
        I withoutText;
    };
    const Case cases[] = {
        {u"LessonTypeName.EXACT"_s, I::exact, I::exact},
        {u"lessontypename.exact"_s, I::exact, I::exact},
        {u"LessonTypeName.CURSOR_POSITION"_s, I::cursor, I::keyOnly},
        {u"LessonTypeName.WITH_BACK_SPACE"_s, I::backSpace, I::keyOnly},
        {u"LessonTypeName.With_Delete"_s, I::deleteKey, I::keyOnly},
        {u"LessonTypeName.ANY_OF"_s, I::text, I::keyOnly},
        // Tested in order: "exact" before "cursor", "cursor" before "back_space".
        {u"CURSOR_EXACT"_s, I::exact, I::exact},
        {u"BACK_SPACE_CURSOR"_s, I::cursor, I::keyOnly},
        {u"DELETE_BACK_SPACE"_s, I::backSpace, I::keyOnly},
        // "With BackSpace" has no "back_space" in it.
        {u"With BackSpace"_s, I::text, I::keyOnly},
        {std::nullopt, I::text, I::keyOnly},
    };
    // Each name is checked twice: once with a starting text and once without.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.value_or(u"(none)"_s).toStdString());
        EXPECT_EQ(wordEditingInputOf(c.name, false), c.withText);
        EXPECT_EQ(wordEditingInputOf(c.name, true), c.withoutText);
    }
}

// Typing at key-up is allowed only for CURSOR_POSITION and ANY_OF with a text. ANY_OF also lets
// Backspace and Delete edit, WITH_BACK_SPACE and WITH_DELETE allow only their own key, and EXACT
// or no name allow none.
TEST(WordEditingInputTest, KeyUpsTypeOnlyForAnEditingFreeNameAndAnyAlsoLetsBackspaceAndDeleteEdit)
{
    struct Case {
        std::optional<QString> name;
        bool noText;
        bool typing, backspace, deleteKey;
    };
    const Case cases[] = {
        {u"LessonTypeName.EXACT"_s, false, false, false, false},
        {u"LessonTypeName.CURSOR_POSITION"_s, false, true, false, false},
        {u"LessonTypeName.ANY_OF"_s, false, true, true, true},
        {u"LessonTypeName.WITH_BACK_SPACE"_s, false, false, true, false},
        {u"LessonTypeName.WITH_DELETE"_s, false, false, false, true},
        {std::nullopt, false, false, false, false},
        // Without a starting text nothing is typed, but the editing keys still count.
        {u"LessonTypeName.ANY_OF"_s, true, false, true, true},
        {u"LessonTypeName.WITH_BACK_SPACE"_s, true, false, true, false},
        {u"LessonTypeName.EXACT"_s, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.value_or(u"(none)"_s).toStdString() + (c.noText ? " without text" : ""));
        // The input is derived with wordEditingInputOf, so each row checks the name and the
        // derived input together.
        const auto edits = wordEditingKeyUpEdits(c.name, wordEditingInputOf(c.name, c.noText));
        EXPECT_EQ(edits.typing, c.typing);
        EXPECT_EQ(edits.backspace, c.backspace);
        EXPECT_EQ(edits.deleteKey, c.deleteKey);
    }
}

}  // namespace
}  // namespace tavrinex
