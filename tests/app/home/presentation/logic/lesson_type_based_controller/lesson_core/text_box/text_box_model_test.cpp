/*
 * Checks the text box model, which keeps a list of typed entries in step with the box's text,
 * cursor and selection, with one entry per UTF-16 unit. Typing goes in at the box's cursor, or at
 * the end when there is none. Backspace works from the cursor saved by the last recordCursor call.
 * Other cases cover delete, moves by word and by line, clamping of cursors and selections, and
 * rebuilding the list from the text.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_model.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Gives the box a cursor, types each value, then records the cursor, so backspace starts from the
// end.
TextBoxModel typed(const QStringList& values)
{
    TextBoxModel box;
    box.placeCursorIfNone();
    for (const QString& value : values)
        box.insert(value);
    box.recordCursor();
    return box;
}

TEST(TextBoxModelTest, TypingGoesInAtTheCursorWhereverTheBoxMovedIt)
{
    TextBoxModel box = typed({u"a"_s, u"b"_s});
    EXPECT_EQ(box.typedCharacters(), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(box.cursor(), 2);

    // Two lefts move the cursor from 2 to 0, so "c" goes in first.
    box.applyEditingKey(BoxEditingKey::left, false, false);
    box.applyEditingKey(BoxEditingKey::left, false, false);
    box.insert(u"c"_s);
    EXPECT_EQ(box.typedCharacters(), (QStringList{u"c"_s, u"a"_s, u"b"_s}));
    EXPECT_EQ(box.text(), u"cab"_s);
    EXPECT_EQ(box.cursor(), 1);
}

TEST(TextBoxModelTest, TypingIntoABoxWithoutACursorGoesInAtTheEnd)
{
    TextBoxModel box = typed({u"a"_s, u"b"_s});
    // replaceText leaves the box without a cursor.
    box.replaceText(u"ab"_s);
    ASSERT_EQ(box.cursor(), -1);
    box.insert(u"क्ष"_s);
    EXPECT_EQ(box.text(), u"abक्ष"_s);
    EXPECT_EQ(box.typedCharacters().join(QString()), box.text());
    // The cursor after "क्ष" is 2 + 3 = 5.
    EXPECT_EQ(box.cursor(), 5);
}

TEST(TextBoxModelTest, AValueOfSeveralUnitsKeepsListAndBoxInStep)
{
    // "क्ष" is three UTF-16 units; one entry per unit keeps a box offset an index of the list.
    TextBoxModel box = typed({u"क्ष"_s, u"a"_s});
    EXPECT_EQ(box.typedCharacters().size(), box.text().size());
    EXPECT_EQ(box.text(), u"क्षa"_s);
    EXPECT_EQ(box.cursor(), 4);

    box.recordCursor();
    // backspace returns the entry it removed.
    EXPECT_EQ(box.backspace(), u"a"_s);
    EXPECT_EQ(box.text(), u"क्ष"_s);
}

TEST(TextBoxModelTest, BackspaceWorksFromTheRecordedCursorAndNothingBeforeTheStart)
{
    TextBoxModel box = typed({u"a"_s, u"b"_s});
    // The box has already moved its cursor on key-down; the list follows the last key-up's.
    box.applyEditingKey(BoxEditingKey::left, false, false);
    // The recorded cursor is still 2 though the box moved to 1, so "b" is removed and the cursor
    // ends at 1.
    EXPECT_EQ(box.backspace(), u"b"_s);
    EXPECT_EQ(box.text(), u"a"_s);
    EXPECT_EQ(box.cursor(), 1);

    box.setBox(box.text(), 0);
    box.recordCursor();
    // At offset 0 there is nothing before the cursor, so backspace returns nullopt and the text is
    // unchanged.
    EXPECT_EQ(box.backspace(), std::nullopt);
    EXPECT_EQ(box.text(), u"a"_s);
}

TEST(TextBoxModelTest, DeleteReportsWhatTheBoxTookAndKeepsTheRestUntrimmed)
{
    const struct {
        QStringList typed;
        int cursor;
        QString removed;
        QString text;
    } cases[] = {
        {{u"a"_s, u"b"_s, u" "_s}, 1, u"b"_s, u"a "_s},
        {{u" "_s, u"a"_s}, 0, u" "_s, u"a"_s},
        {{u"a"_s}, 1, QString(), u"a"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.join(u'|').toStdString());
        TextBoxModel box = typed(c.typed);
        box.setBox(box.text(), c.cursor);
        box.applyEditingKey(BoxEditingKey::deleteKey, false, false);
        // At the end of the text delete removes nothing, and takeDeleted gives an empty string.
        EXPECT_EQ(box.takeDeleted(), c.removed);
        EXPECT_EQ(box.typedCharacters().join(QString()), c.text);
    }
}

TEST(TextBoxModelTest, ARecordedCursorNeverLiesBeyondTheText)
{
    TextBoxModel box = typed({u"a"_s, u"b"_s});
    // The box shows "a" with cursor 5; after the delete and the record, the offset is clamped to
    // the length, 1.
    box.setBox(u"a"_s, 5);
    box.applyEditingKey(BoxEditingKey::deleteKey, false, false);
    box.takeDeleted();
    box.recordCursor();
    EXPECT_EQ(box.lastCursorOffset(), 1);
}

TEST(TextBoxModelTest, ControlArrowsMoveByWords)
{
    const QString text = u"ab  cd e"_s;
    // From 0 the next start skips "ab" and both blanks to reach 4; from 7 there is no later word,
    // so it gives the text's end, 8.
    EXPECT_EQ(TextBoxModel::nextWordStart(text, 0), 4);
    EXPECT_EQ(TextBoxModel::nextWordStart(text, 5), 7);
    EXPECT_EQ(TextBoxModel::nextWordStart(text, 7), 8);
    // From 6, inside "cd", going back gives that word's start, 4; from 4 it gives the previous
    // word's start, 0.
    EXPECT_EQ(TextBoxModel::previousWordStart(text, 8), 7);
    EXPECT_EQ(TextBoxModel::previousWordStart(text, 6), 4);
    EXPECT_EQ(TextBoxModel::previousWordStart(text, 4), 0);
}

}  // namespace
}  // namespace tavrinex

namespace tavrinex {
namespace {

TEST(TextBoxModelTest, UpAndDownKeepTheColumnWhereTheLineAllowsAndStayOnTheFirstAndLastLine)
{
    struct Case {
        int from;
        BoxEditingKey key;
        int to;
    };
    // "abc\nd\nefg": lines start at 0, 4 and 6.
    const Case cases[] = {
        {2, BoxEditingKey::down, 5},  // the shorter line's end
        {5, BoxEditingKey::down, 7},
        {8, BoxEditingKey::down, 8},  // the last line
        {8, BoxEditingKey::up, 5},
        {4, BoxEditingKey::up, 0},
        {1, BoxEditingKey::up, 1},    // the first line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        TextBoxModel box;
        box.setBox(u"abc\nd\nefg"_s, c.from);
        // From 2, column 2 of "abc", going down reaches "d", which is one unit long, so the cursor
        // ends at 4 + 1 = 5; from 8, going up ends at 5 the same way.
        box.applyEditingKey(c.key, false, false);
        EXPECT_EQ(box.cursor(), c.to);
    }
}

TEST(TextBoxModelTest, ASelectionIsClampedToTheTextAndAnUnsetOneStaysUnsetUntilTheFocusReturns)
{
    TextBoxModel box;
    box.setBox(u"abc"_s, 1);
    // {5, -3} in a three-unit text is clamped to {3, 0}.
    box.setSelection({5, -3});
    EXPECT_EQ(box.selection(), (TextSelection{3, 0}));
    box.replaceText(u"ab"_s);
    EXPECT_FALSE(box.selection().isSet());
    box.setSelection({});
    EXPECT_EQ(box.cursor(), -1);
    // placeCursorIfNone puts a caret at the text's end, offset 2.
    box.placeCursorIfNone();
    EXPECT_EQ(box.selection(), TextSelection::caret(2));
    // takeListFromText rebuilds the list from "ab": index 2 lies past it, and index 1 yields "b".
    box.takeListFromText();
    EXPECT_EQ(box.takeTypedCharacterAt(2), std::nullopt);
    EXPECT_EQ(box.takeTypedCharacterAt(1), u"b"_s);
}

}  // namespace
}  // namespace tavrinex
