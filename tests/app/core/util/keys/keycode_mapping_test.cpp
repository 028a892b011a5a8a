/*
 * Checks the key-code tables of KeyCodeMapping and KeyCodeMappingGerman, and the lookup
 * keyCodeOfExpectedInput that turns a lesson's expected-input text and a course code into the key
 * code to press. A KeyCodeMapping is built from the course code it is given, or, with no argument,
 * from Constants::loadedCourseLanguage, which one test sets and then clears. The tests pin table
 * sizes, the per-layout key groups, labels of special and shifted keys, the character tables, and
 * the course codes that get English-only labels. In these tables a shifted key is written as its
 * base code with an "S" in front, and a Control combination with a "C".
 */
#include "core/util/session/constant.h"
#include "core/util/keys/course_key_identity.h"
#include "core/util/keys/kecode_mapping_german.h"
#include "core/util/keys/keycode_mapping.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;
using tavrinex::KeyCodeMapping;
using tavrinex::KeyCodeMappingGerman;
using tavrinex::course_keys::keyCodeOfExpectedInput;

namespace {

// The counts pin every table, so an added or dropped entry fails here rather than silently
// changing lookups elsewhere.
TEST(KeyCodeMapping, TablesHoldTheirFixedNumberOfEntries)
{
    const KeyCodeMapping mapping(u"HI"_s);
    EXPECT_EQ(mapping.keyCodeByLabel.size(), 436);
    EXPECT_EQ(mapping.specialKeyCodeByName.size(), 41);
    EXPECT_EQ(mapping.keyCodeByLowerCaseName.size(), 30);
    EXPECT_EQ(mapping.controlArrowKeyCodeByName.size(), 2);
    EXPECT_EQ(mapping.keyGroupsForEnglish.size(), 7);
    EXPECT_EQ(mapping.keyGroupsForInscript.size(), 7);
    EXPECT_EQ(mapping.rowNumberByKeyGroup.size(), 5);
    EXPECT_EQ(mapping.labelByKeyCode.size(), 134);
    EXPECT_EQ(mapping.homeRowKeyCodes.size(), 13);
    EXPECT_EQ(mapping.devanagariCharacterByKeyCode.size(), 89);
    EXPECT_EQ(mapping.englishCharacterByKeyCode.size(), 95);
    EXPECT_EQ(mapping.englishPunctuationNames.size(), 30);
    EXPECT_EQ(mapping.germanPunctuationNames.size(), 30);
    EXPECT_EQ(mapping.keyGlyphByKeyCode.size(), 31);
    EXPECT_EQ(mapping.doubleTapKeyCodes.size(), 6);
    EXPECT_EQ(mapping.devanagariCombiningSigns.size(), 17);
    // EN gives the same 134 labels as HI because a non-English course keeps the grave-accent
    // entries in the table with an empty value instead of removing them (see
    // GraveAccentKeyIsLabelledOnlyInEnglishCourses).
    EXPECT_EQ(KeyCodeMapping(u"EN"_s).labelByKeyCode.size(), 134);

    const KeyCodeMappingGerman german;
    EXPECT_EQ(german.keyCodeByLabel.size(), 217);
    EXPECT_EQ(german.keyCodeByLowerCaseName.size(), 30);
    EXPECT_EQ(german.keyGroups.size(), 7);
    EXPECT_EQ(german.labelByKeyCode.size(), 132);
    EXPECT_EQ(german.homeRowKeyCodes.size(), 13);
    EXPECT_EQ(german.characterByKeyCode.size(), 92);
}

// Each case gives a group's expected key count for the English list, the Inscript list and the
// German list; for example "12 keys in row2" holds 14, 13 and 12 keys despite its name.
TEST(KeyCodeMapping, GroupListsHoldTheirKeysPerLayout)
{
    const KeyCodeMapping mapping(u"MR"_s);
    const KeyCodeMappingGerman german;
    struct Case {
        QString group;
        qsizetype english, inscript, inGerman;
    };
    for (const Case& c : {Case{u"Escape"_s, 1, 1, 1},
                          Case{u"12 keys out of (12 function keys and/or delete key)"_s, 12, 12, 12},
                          Case{u"12 keys in row2"_s, 14, 13, 12}, Case{u"12 keys in row3"_s, 13, 12, 13},
                          Case{u"12 keys in row4"_s, 13, 13, 13}, Case{u"12 keys in row5"_s, 12, 11, 12},
                          Case{u"All the keys on the keyboard"_s, 77, 74, 75}}) {
        SCOPED_TRACE(c.group.toStdString());
        // value() of a missing group yields an empty list, so a misspelt group name fails here as
        // a size of 0 instead of crashing.
        EXPECT_EQ(mapping.keyGroupsForEnglish.value(c.group).size(), c.english);
        EXPECT_EQ(mapping.keyGroupsForInscript.value(c.group).size(), c.inscript);
        EXPECT_EQ(german.keyGroups.value(c.group).size(), c.inGerman);
    }
    // In the English list of all keys, "93" appears exactly once and as the last entry.
    const QStringList all = mapping.keyGroupsForEnglish.value(u"All the keys on the keyboard"_s);
    EXPECT_EQ(all.count(u"93"_s), 1);
    EXPECT_EQ(all.last(), u"93"_s);
    // None of these three codes may appear in any Inscript group.
    for (const QString& key : {u"96"_s, u"93"_s, u"122"_s}) {
        for (const QStringList& keys : mapping.keyGroupsForInscript)
            EXPECT_FALSE(keys.contains(key)) << key.toStdString();
    }
    EXPECT_EQ(german.keyGroups.value(u"All the keys on the keyboard"_s).last(), u"458801"_s);
    // rowNumberByKeyGroup holds only the row groups, five in all, so Escape has no entry.
    EXPECT_FALSE(mapping.rowNumberByKeyGroup.contains(u"Escape"_s));
    EXPECT_EQ(mapping.rowNumberByKeyGroup.value(u"12 keys in row5"_s), 5);
}

// QHash::value() hands back a copy, so a caller that appends to a group list changes neither the
// mapping it came from nor a newly built one.
TEST(KeyCodeMapping, ExtendingAGroupListStaysWithThatCaller)
{
    const KeyCodeMapping first(u"EN"_s);
    QStringList row2 = first.keyGroupsForEnglish.value(u"12 keys in row2"_s);
    row2.append(u"4294967423"_s);
    EXPECT_FALSE(first.keyGroupsForEnglish.value(u"12 keys in row2"_s).contains(u"4294967423"_s));
    EXPECT_FALSE(KeyCodeMapping(u"EN"_s).keyGroupsForEnglish.value(u"12 keys in row2"_s).contains(u"4294967423"_s));
}

// The cases show the lookup's rules: "Tab" and "TAB" give the same code, but "control" gives a
// different code from "Control" and "CONTROL", as "strg" does from "Strg" and "STRG"; surrounding
// spaces in "  Enter " are ignored; the course code "de" works like "DE"; a bare "~" or "." finds
// nothing, while "Shift & ~" and the name "Full Stop" do.
TEST(KeyCodeMapping, ExpectedInputGivesTheKeyToPress)
{
    struct Case {
        QString course;
        QString expectedInput;
        std::optional<QString> keyCode;
    };
    // std::nullopt means no key code is expected for that input in that course.
    const Case cases[] = {
        {u"EN_HI"_s, u"Tab"_s, u"4294967305"_s},
        {u"EN_HI"_s, u"TAB"_s, u"4294967305"_s},
        {u"HI"_s, u"control"_s, u"8589934849"_s},
        {u"HI"_s, u"Control"_s, u"8589934848"_s},
        {u"HI"_s, u"CONTROL"_s, u"8589934848"_s},
        {u"EN"_s, u"~"_s, std::nullopt},
        {u"EN"_s, u"Shift & ~"_s, u"S96"_s},
        {u"HI"_s, u"क"_s, u"107"_s},
        {u"HI"_s, u"ख"_s, u"S107"_s},
        {u"MR"_s, u"विसर्ग"_s, u"45"_s},
        {u"MR"_s, u"ः"_s, u"S45"_s},
        {u"MR"_s, u"shift & विसर्ग"_s, u"S45"_s},
        {u"MR"_s, u"Shift & ऍ"_s, u"S49"_s},
        {u"MR"_s, u"shift & ऍ"_s, std::nullopt},
        {u"MR"_s, u"\u094D\u0930"_s, u"S51"_s},
        {u"MR"_s, u"ऑ की मात्रा"_s, u"S92"_s},
        {u"EN"_s, u"A"_s, u"S97"_s},
        {u"EN"_s, u"shift & ?"_s, u"S47"_s},
        {u"EN"_s, u"'"_s, u"34"_s},
        {u"EN"_s, u"\""_s, u"S34"_s},
        {u"EN"_s, u"  Enter "_s, u"4294967309"_s},
        {u"EN"_s, u"f5"_s, u"4294969349"_s},
        {u"EN"_s, u"CapsLock"_s, u"4294967556"_s},
        {u"EN"_s, u"Apostrophe"_s, u"34"_s},
        {u"EN"_s, u"Any(list_of_home_row_key)"_s, std::nullopt},
        {u"DE"_s, u"y"_s, u"458781"_s},
        {u"DE"_s, u"z"_s, u"458780"_s},
        {u"de"_s, u"Shift & Z"_s, u"S458780"_s},
        {u"DE"_s, u"Shift &  Ü"_s, u"S458799"_s},
        {u"DE"_s, u"Shift & Ü"_s, std::nullopt},
        {u"DE"_s, u"."_s, std::nullopt},
        {u"DE"_s, u"Full Stop"_s, u"458807"_s},
        {u"DE"_s, u":"_s, u"S458807"_s},
        {u"DE"_s, u"Space"_s, u"458796"_s},
        {u"DE"_s, u"Strg"_s, u"8589934848"_s},
        {u"DE"_s, u"strg"_s, u"8589934849"_s},
        {u"DE"_s, u"STRG"_s, u"8589934848"_s},
        {u"DE"_s, u"'"_s, u"S458801"_s},
        {u"DE"_s, u"Tab"_s, u"4294967305"_s},
        {u"DE"_s, u"°"_s, std::nullopt},
        {u"DE"_s, u"Shift & °"_s, u"S458805"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.course + u" "_s + c.expectedInput).toStdString());
        // Both sides are optionals, so "no key" and "a different key" fail alike, and the trace
        // names the course and input.
        EXPECT_EQ(keyCodeOfExpectedInput(c.expectedInput, c.course), c.keyCode);
    }
}

// EN and codes starting "EN_", in any letter case as "en_mr" shows, label the grave key and its
// shifted form; other codes, including "" and " en" (the leading space is not trimmed), do not.
TEST(KeyCodeMapping, GraveAccentKeyIsLabelledOnlyInEnglishCourses)
{
    for (const QString& course : {u"EN"_s, u"en_mr"_s, u"EN_KN"_s}) {
        const KeyCodeMapping mapping(course);
        EXPECT_EQ(mapping.labelByKeyCode.value(u"96"_s), std::optional(u"`"_s));
        EXPECT_EQ(mapping.labelByKeyCode.value(u"S96"_s), std::optional(u"~"_s));
    }
    for (const QString& course : {u"HI"_s, u"MR"_s, u""_s, u" en"_s}) {
        const KeyCodeMapping mapping(course);
        // contains() is checked as well as value(), because value() of a key that is missing also
        // returns nullopt; here the key is present with an empty value.
        EXPECT_TRUE(mapping.labelByKeyCode.contains(u"96"_s));
        EXPECT_TRUE(mapping.labelByKeyCode.contains(u"S96"_s));
        EXPECT_EQ(mapping.labelByKeyCode.value(u"96"_s), std::nullopt);
        EXPECT_EQ(mapping.labelByKeyCode.value(u"S96"_s), std::nullopt);
    }
}

// The no-argument constructor reads Constants::loadedCourseLanguage when it runs, so each mapping
// follows the value set just before it.
TEST(KeyCodeMapping, DefaultTablesFollowTheLoadedCourse)
{
    tavrinex::Constants::loadedCourseLanguage = u"EN_HI"_s;
    EXPECT_EQ(KeyCodeMapping().labelByKeyCode.value(u"96"_s), std::optional(u"`"_s));
    tavrinex::Constants::loadedCourseLanguage = u"HI"_s;
    EXPECT_EQ(KeyCodeMapping().labelByKeyCode.value(u"96"_s), std::nullopt);
    // Cleared so later tests on this thread start from an empty course language.
    tavrinex::Constants::loadedCourseLanguage.clear();
}

// Each case gives a code's label in the HI mapping and in the German mapping; shifted special keys
// share the unshifted label (S4294967309 gives "enter"), and the space key differs by layout: 32
// is labelled only in HI and 458796 only in German.
TEST(KeyCodeMapping, LabelsOfSpecialAndShiftedKeys)
{
    const KeyCodeMapping mapping(u"HI"_s);
    const KeyCodeMappingGerman german;
    struct Case {
        QString keyCode;
        std::optional<QString> label, germanLabel;
    };
    const Case cases[] = {
        {u"32"_s, u"space"_s, std::nullopt},
        {u"S32"_s, u"space"_s, std::nullopt},
        {u"458796"_s, std::nullopt, u"space"_s},
        {u"S458796"_s, std::nullopt, u"space"_s},
        {u"S4294967309"_s, u"enter"_s, u"enter"_s},
        {u"S4294967305"_s, u"TAB"_s, u"TAB"_s},
        {u"8589934849"_s, u"control"_s, u"control"_s},
        {u"S4294968066"_s, u"Left Arrow"_s, u"Left Arrow"_s},
        {u"8589934853"_s, u"right alt"_s, u"right alt"_s},
        {u"4294969356"_s, u"F12"_s, u"F12"_s},
        {u"S34"_s, u"\""_s, std::nullopt},
        {u"S458801"_s, std::nullopt, u"'"_s},
        {u"458801"_s, std::nullopt, u"#"_s},
        {u"8589934854"_s, std::nullopt, std::nullopt},
        {u"C97"_s, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyCode.toStdString());
        // value() gives nullopt both for missing codes and for present codes with no label; the
        // last two cases have no label in either table.
        EXPECT_EQ(mapping.labelByKeyCode.value(c.keyCode), c.label);
        EXPECT_EQ(german.labelByKeyCode.value(c.keyCode), c.germanLabel);
    }
}

// Checks single entries and gaps in the English, Devanagari and German character tables; one
// Devanagari key, S53, yields a three-code-unit string rather than a single character.
TEST(KeyCodeMapping, CharacterTablesFollowTheirLayouts)
{
    const KeyCodeMapping mapping(u"MR"_s);
    const KeyCodeMappingGerman german;
    EXPECT_EQ(mapping.englishCharacterByKeyCode.value(u"34"_s), u"'"_s);
    EXPECT_EQ(mapping.englishCharacterByKeyCode.value(u"S34"_s), u"\""_s);
    EXPECT_FALSE(mapping.englishCharacterByKeyCode.contains(u"S32"_s));
    EXPECT_EQ(mapping.devanagariCharacterByKeyCode.value(u"S53"_s), u"\u091C\u094D\u091E"_s);
    EXPECT_EQ(mapping.devanagariCharacterByKeyCode.value(u"32"_s), u" "_s);
    // These codes have no Devanagari character, so contains() must be false rather than the value
    // being empty.
    for (const QString& missing : {u"96"_s, u"93"_s, u"S49"_s, u"S47"_s, u"S118"_s, u"S98"_s})
        EXPECT_FALSE(mapping.devanagariCharacterByKeyCode.contains(missing)) << missing.toStdString();
    // The German table has no entry for these unshifted and shifted codes, among them the shifted
    // space key.
    for (const QString& missing : {u"458805"_s, u"458798"_s, u"S458801"_s, u"S458796"_s})
        EXPECT_FALSE(german.characterByKeyCode.contains(missing)) << missing.toStdString();
    EXPECT_EQ(german.characterByKeyCode.value(u"S458798"_s), u"`"_s);
    EXPECT_EQ(german.characterByKeyCode.value(u"458797"_s), u"ß"_s);
}

// Covers the glyph, double-tap, combining-sign and punctuation-name tables and the
// Control-prefixed arrow code.
TEST(KeyCodeMapping, GlyphsDoubleTapKeysAndCombiningSigns)
{
    const KeyCodeMapping mapping(u"HI"_s);
    // Code 92 has a glyph entry whose value is empty, so contains() and value() are checked
    // separately.
    EXPECT_TRUE(mapping.keyGlyphByKeyCode.contains(u"92"_s));
    EXPECT_EQ(mapping.keyGlyphByKeyCode.value(u"92"_s), u""_s);
    EXPECT_EQ(mapping.keyGlyphByKeyCode.value(u"4294969352"_s), u"Ñ"_s);
    EXPECT_FALSE(mapping.keyGlyphByKeyCode.contains(u"S32"_s));
    EXPECT_TRUE(mapping.doubleTapKeyCodes.contains(u"4294969356"_s));
    EXPECT_FALSE(mapping.doubleTapKeyCodes.contains(u"4294969345"_s));
    // The combining-sign list ends with a two-code-unit sequence, and these two single signs are
    // not in it.
    EXPECT_EQ(mapping.devanagariCombiningSigns.last(), u"\u094D\u0930"_s);
    EXPECT_FALSE(mapping.devanagariCombiningSigns.contains(u"\u0943"_s));
    EXPECT_FALSE(mapping.devanagariCombiningSigns.contains(u"\u0946"_s));
    EXPECT_EQ(mapping.englishPunctuationNames.value(u"\\"_s), u"backslash"_s);
    EXPECT_EQ(mapping.germanPunctuationNames.value(u">"_s), u"größer als"_s);
    EXPECT_EQ(mapping.controlArrowKeyCodeByName.value(u"LeftArrow"_s), u"C4294968066"_s);
}

}  // namespace
