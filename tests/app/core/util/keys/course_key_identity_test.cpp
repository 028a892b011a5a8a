/*
 * Tests the course_keys functions that turn a key event and the held modifiers into what the
 * current course makes of them. getLanguageSpecificCharacter yields a character only for course
 * codes it recognises, matched regardless of case, and never when Control is held.
 * getLanguageSpecificKeyCode builds a code string from the key and the modifiers. checkSpaceTapped
 * decides from a course and such a code whether space was pressed. The helpers and constant key
 * events at the top build the inputs shared by all three tests.
 */
#include "core/util/keys/course_key_identity.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using tavrinex::HeldModifiers;
using tavrinex::KeyEvent;
namespace course_keys = tavrinex::course_keys;

namespace {

constexpr HeldModifiers none{};
constexpr HeldModifiers shift{.shift = true};
constexpr HeldModifiers control{.control = true};
constexpr HeldModifiers both{.shift = true, .control = true};

KeyEvent key(std::uint64_t logicalKey, std::uint32_t physicalKey, QString label)
{
    // Builds a key event from a logical key, a physical key and a label; the constants below feed
    // all three tests.
    return KeyEvent{.logicalKey = logicalKey, .physicalKey = physicalKey, .label = std::move(label)};
}

const KeyEvent keyA = key(97, 0x70004, u"A"_s);
const KeyEvent key1 = key(49, 0x7001E, u"1"_s);
const KeyEvent keyY = key(121, 0x7001C, u"Y"_s);  // the key a German layout calls Z
const KeyEvent space = key(32, 0x7002C, u" "_s);
const KeyEvent enter = key(4294967309, 0x70028, u"Enter"_s);
const KeyEvent numberSign = key(92, 0x70031, u"\\"_s);

TEST(CourseKeyIdentity, CharacterTypedDependsOnCourseAndModifiers)
{
    struct Case {
        std::optional<QString> course;
        KeyEvent event;
        HeldModifiers held;
        std::optional<QString> character;
    };
    // "en_kn " with a trailing space and plain "KN" are unrecognised and give nothing. The same A
    // key gives "a" under EN, but "ओ" with Shift under mr. Shift gives nothing on space and on
    // HI's 1, and Enter never gives a character.
    const Case cases[] = {
        {u"EN"_s, keyA, none, u"a"_s},
        {u"EN_MR"_s, keyA, shift, u"A"_s},
        {u"en_hi"_s, keyA, control, std::nullopt},
        {u"EN"_s, keyA, both, std::nullopt},
        {u"EN_KN"_s, space, none, u" "_s},
        {u"EN"_s, space, shift, std::nullopt},
        {u"en_kn "_s, keyA, none, std::nullopt},
        {u"KN"_s, keyA, none, std::nullopt},
        {std::nullopt, keyA, none, std::nullopt},
        {u"HI"_s, key1, none, u"१"_s},
        {u"HI"_s, key1, shift, std::nullopt},
        {u"HI"_s, space, none, u" "_s},
        {u"mr"_s, keyA, shift, u"ओ"_s},
        {u"MR"_s, enter, none, std::nullopt},
        {u"DE"_s, keyY, none, u"z"_s},
        {u"DE"_s, keyY, shift, u"Z"_s},
        {u"DE"_s, keyY, control, std::nullopt},
        {u"DE"_s, enter, none, std::nullopt},
        {u"de"_s, numberSign, none, u"#"_s},
        {u"DE"_s, numberSign, shift, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.course.value_or(u"(none)"_s) + u" "_s + c.event.label).toStdString());
        EXPECT_EQ(course_keys::getLanguageSpecificCharacter(c.event, c.held, c.course), c.character);
    }
}

TEST(CourseKeyIdentity, GermanKeyCodeUsesThePhysicalKeyExceptWithControl)
{
    // Without Control, the code is the physical key in decimal: keyY's 0x7001C gives 458780, and
    // space with Shift gives S plus 458796. With Control, it is C plus the logical key (97 for
    // keyA), and Shift is dropped.
    EXPECT_EQ(course_keys::getLanguageSpecificKeyCode(keyY, none), u"458780"_s);
    EXPECT_EQ(course_keys::getLanguageSpecificKeyCode(space, shift), u"S458796"_s);
    EXPECT_EQ(course_keys::getLanguageSpecificKeyCode(keyA, control), u"C97"_s);
    EXPECT_EQ(course_keys::getLanguageSpecificKeyCode(keyA, both), u"C97"_s);
}

TEST(CourseKeyIdentity, SpaceIsThePhysicalKeyInGermanAndTheLogicalOneElsewhere)
{
    struct Case {
        std::optional<QString> course;
        QString keyCode;
        bool space;
    };
    // DE accepts only space's physical code 458796, while the other courses accept the logical 32.
    // A Shift prefix, a padded code or no course gives false.
    const Case cases[] = {
        {u"DE"_s, u"458796"_s, true},  {u"HI"_s, u"32"_s, true},      {u"EN_MR"_s, u"32"_s, true},
        {u"DE"_s, u"32"_s, false},     {u"HI"_s, u"S32"_s, false},    {u"HI"_s, u" 32"_s, false},
        {std::nullopt, u"32"_s, false}, {u"DE"_s, u"S458796"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.course.value_or(u"(none)"_s) + u" "_s + c.keyCode).toStdString());
        EXPECT_EQ(course_keys::checkSpaceTapped(c.course, c.keyCode), c.space);
    }
}

}  // namespace
