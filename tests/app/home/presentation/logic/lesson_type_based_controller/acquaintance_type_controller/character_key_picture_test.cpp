/*
 * Table tests for the free functions that choose how a character key is drawn. keyPicture maps an
 * expected input and a course to a glyph, a font family and a space flag. labelFonts maps a course
 * to its clip-art and hand-gesture fonts. expectedInputLine, isHomeRowAnswer and homeRowKeyCodes
 * handle the home-row answer. The functions take plain values, so no fixture or virtual time is
 * needed.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_key_picture.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex::character_acquaintance {
namespace {

TEST(CharacterKeyPicture, SpecialKeysHaveTheirPictureOtherKeysTheirLabelDrawnTwice)
{
    // One row of the table: expected input and course go in, the picture fields come out;
    // std::nullopt marks an absent value.
    struct Case {
        std::optional<QString> expected;
        std::optional<QString> course;
        std::optional<QString> glyph;
        std::optional<QString> font;
        bool space;
    };
    // " Enter " is matched after trimming, but "ENTER" differs in case and gets no picture. "\\"
    // gets an empty glyph rather than none. An absent expected input gives neither a glyph nor a
    // font.
    const Case cases[] = {
        {u"Enter"_s, u"HI"_s, u"Â"_s, u"SpecialKey"_s, false},
        {u" Enter "_s, u"HI"_s, u"Â"_s, u"SpecialKey"_s, false},
        {u"Space"_s, u"EN_MR"_s, u" "_s, u"SpecialKey"_s, true},
        {u"F1"_s, u"DE"_s, u"£"_s, u"SpecialKey"_s, false},
        {u"\\"_s, u"EN"_s, u""_s, u"SpecialKey"_s, false},
        {u"क"_s, u"MR"_s, u"k"_s, u"all"_s, false},
        {u"a"_s, u"EN_MR"_s, u"a"_s, u"all"_s, false},
        // The label table alone finds the key, so these draw nothing.
        {u"ENTER"_s, u"HI"_s, std::nullopt, u"all"_s, false},
        {u"Any(list_of_home_row_key)"_s, u"HI"_s, std::nullopt, u"all"_s, false},
        // Space is not Space before a course is known.
        {u"Space"_s, std::nullopt, u" "_s, u"SpecialKey"_s, false},
        {std::nullopt, u"HI"_s, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // The trace joins input and course, with "(none)" for an absent value, so a failure names
        // its row.
        SCOPED_TRACE(c.expected.value_or(u"(none)"_s).toStdString() + " " + c.course.value_or(u"(none)"_s).toStdString());
        const KeyPicture picture = keyPicture(c.expected, c.course);
        EXPECT_EQ(picture.keyGlyph, c.glyph);
        EXPECT_EQ(picture.fontFamily, c.font);
        EXPECT_EQ(picture.isSpaceKey, c.space);
    }
}

TEST(CharacterKeyPicture, LabelFontsFollowTheCourse)
{
    struct Case {
        QString course;
        QString clipArt;
        QString handGesture;
    };
    // "en" and " mr " still match, but any course left unmatched, including "DE", " EN" and the
    // empty string, gets the Hindi clip-art and the plain Handgesture font.
    const Case cases[] = {
        {u"EN_MR"_s, u"Clipart_English"_s, u"Handgesture_English"_s},
        {u"en"_s, u"Clipart_English"_s, u"Handgesture_English"_s},
        {u"EN_KN"_s, u"Clipart_English"_s, u"Handgesture_English"_s},
        {u"MR"_s, u"Clipart_Marathi"_s, u"Handgesture"_s},
        {u" mr "_s, u"Clipart_Marathi"_s, u"Handgesture"_s},
        {u"HI"_s, u"Clipart_Hindi"_s, u"Handgesture"_s},
        {u"DE"_s, u"Clipart_Hindi"_s, u"Handgesture"_s},
        {u" EN"_s, u"Clipart_Hindi"_s, u"Handgesture"_s},
        {u""_s, u"Clipart_Hindi"_s, u"Handgesture"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.course.toStdString());
        const LabelFonts fonts = labelFonts(c.course);
        EXPECT_EQ(fonts.clipArt, c.clipArt);
        EXPECT_EQ(fonts.handGesture, c.handGesture);
    }
}

TEST(CharacterKeyPicture, HomeRowAnswerHasNoLineAndTakesTheCoursesHomeRow)
{
    // expectedInputLine trims before it recognises the home-row answer and then gives an empty
    // line, while isHomeRowAnswer needs the exact text with no leading space.
    EXPECT_EQ(expectedInputLine(u" Any(list_of_home_row_key) "_s), u""_s);
    EXPECT_EQ(expectedInputLine(u"Enter"_s), u"Enter"_s);
    EXPECT_TRUE(isHomeRowAnswer(u"Any(list_of_home_row_key)"_s));
    EXPECT_FALSE(isHomeRowAnswer(u" Any(list_of_home_row_key)"_s));

    // For HI the home-row list holds 102 and Enter's code but not 113 ('q'); an absent course
    // gives the same list as HI.
    const QStringList inscript = homeRowKeyCodes(u"HI"_s);
    EXPECT_TRUE(inscript.contains(u"102"_s));
    EXPECT_TRUE(inscript.contains(u"4294967309"_s));
    EXPECT_FALSE(inscript.contains(u"113"_s));
    EXPECT_EQ(homeRowKeyCodes(std::nullopt), inscript);
    // DE has 13 entries, without 102 but still with Enter's code.
    const QStringList german = homeRowKeyCodes(u"DE"_s);
    EXPECT_EQ(german.size(), 13);
    EXPECT_FALSE(german.contains(u"102"_s));
    EXPECT_TRUE(german.contains(u"4294967309"_s));
}

}  // namespace
}  // namespace tavrinex::character_acquaintance
