/*
 * Tests the word functions used for navigation directly on strings and cursor offsets, with no
 * controller. previousWordAt looks backward and treats punctuation as a separator. nextWordAfter
 * splits on blanks only, so punctuation stays with its word. wordStartingAt gives a word only at
 * the start of the text or after a blank. isPunctuation decides which characters separate words.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/word_navigation_text.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

TEST(WordNavigationText, ControlLeftSpeaksThePartBeforeTheCursorOrTheWordAtItPunctuationSeparating)
{
    struct Case {
        QString text;
        int cursor;
        std::optional<QString> word;
        int cursorAfter;
    };
    // At 6 in "red fox jumps" the part "fo" is given and the cursor goes to 4; at a word start
    // such as 4 or 0 the whole word is given in place. At 13, the end, it gives "jumps" from 8.
    // "(" separates, so at 9 in "say (this) now" the word is "this" from 5. With a comma or a
    // blank just before the cursor there is no word.
    const std::vector<Case> cases{
        {"red fox jumps", 6, "fo", 4},
        {"red fox jumps", 4, "fox", 4},
        {"red fox jumps", 0, "red", 0},
        {"red fox jumps", 13, "jumps", 8},
        {"red, fox", 4, std::nullopt, 0},
        {"say (this) now", 5, "this", 5},
        {"say (this) now", 9, "this", 5},
        {"red fox", 7, "fox", 4},
        {"red  fox", 4, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.text + " at " + QString::number(c.cursor)).toStdString());
        const auto reached = previousWordAt(c.text, c.cursor);
        ASSERT_EQ(reached.has_value(), c.word.has_value());
        if (reached) {
            EXPECT_EQ(reached->word, *c.word);
            EXPECT_EQ(reached->cursor, c.cursorAfter);
        }
    }
    // Every mark in this list must count as punctuation, while "_" and "/" must not.
    for (const QChar mark : QStringView(u".,!?;:()[]{}\"'-"))
        EXPECT_TRUE(isPunctuation(mark)) << QString(mark).toStdString();
    EXPECT_FALSE(isPunctuation(u'_'));
    EXPECT_FALSE(isPunctuation(u'/'));
}

TEST(WordNavigationText, ControlRightNamesTheNextWordSeparatedByBlanksOnly)
{
    struct Case {
        QString text;
        int cursor;
        std::optional<QString> word;
    };
    // From anywhere inside "red" the next word is "fox." with its full stop; from inside or at the
    // end of the last word there is none. "-" between blanks is a word of its own, and a run of
    // two blanks is skipped.
    const std::vector<Case> cases{
        {"red fox. jumps", 1, "fox."},
        {"red fox. jumps", 3, "fox."},
        {"red fox. jumps", 10, std::nullopt},
        {"red fox", 7, std::nullopt},
        {"a - b", 0, "-"},
        {"one  two", 0, "two"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.text + " at " + QString::number(c.cursor)).toStdString());
        EXPECT_EQ(nextWordAfter(c.text, c.cursor), c.word);
    }
}

TEST(WordNavigationText, AWordIsSpokenAtTheStartAndAfterABlankOnly)
{
    // The word runs from the offset up to the next blank, comma included; offset 2 is inside a
    // word and offset 7 is the end of the text, so neither gives one.
    EXPECT_EQ(wordStartingAt("red, fox", 0), "red,");
    EXPECT_EQ(wordStartingAt("red fox", 4), "fox");
    EXPECT_EQ(wordStartingAt("red fox", 7), std::nullopt);
    EXPECT_EQ(wordStartingAt("red fox", 2), std::nullopt);
    // A cursor on the second of two blanks: the blank's word is empty.
    EXPECT_EQ(wordStartingAt("red  fox", 4), "");
}

}  // namespace
}  // namespace tavrinex
