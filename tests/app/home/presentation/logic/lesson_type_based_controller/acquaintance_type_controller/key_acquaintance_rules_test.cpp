/*
 * Checks the pure rules of key acquaintance. acceptedKeys builds the key codes a group accepts for
 * a course and for the learner's Delete and backslash rows. KeyGroupProgress records which
 * accepted keys were pressed. answerKey turns a press into named, beep, complete or ignored.
 * keySymbol picks a glyph and a font, and f10HelpText picks the help text for a course. Key codes
 * are strings, and a code with an "S" prefix, such as "S50", is not the same key as "50".
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/f10_help_text.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_group_answer.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_group_progress.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_groups.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_symbol.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex::key_acquaintance {
namespace {

// Group names as stored in sub-tasks; acceptedKeys matches them exactly, so a trailing space or a
// change of case gives no list.
const QString functionKeys = u"12 keys out of (12 function keys and/or delete key)"_s;
const QString row2 = u"12 keys in row2"_s;
const QString row3 = u"12 keys in row3"_s;
const QString groupNames[] = {u"Escape"_s, functionKeys, row2, row3, u"12 keys in row4"_s, u"12 keys in row5"_s,
                              u"All the keys on the keyboard"_s};

TEST(KeyGroups, TheCourseAsStoredChoosesTheLayout)
{
    struct Case {
        std::optional<QString> course;
        QString group;
        std::optional<qsizetype> size;
    };
    // EN_MR and EN_KN give 14 row-2 keys, HI and no course give 13, and DE gives 12. Lower-case
    // "en_mr" falls to 13, so the layout choice here depends on case.
    const Case cases[] = {
        {u"EN_MR"_s, row2, 14},  {u"EN_KN"_s, row2, 14},       {u"HI"_s, row2, 13},
        {std::nullopt, row2, 13}, {u"en_mr"_s, row2, 13},      {u"DE"_s, row2, 12},
        {u"HI"_s, u"12 keys in row2 "_s, std::nullopt},      {u"EN"_s, u"12 Keys in row2"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.course.value_or(u"(none)"_s).toStdString() + " " + c.group.toStdString());
        const auto keys = acceptedKeys(c.group, c.course, {});
        EXPECT_EQ(keys ? std::optional(keys->size()) : std::nullopt, c.size);
    }
}

TEST(KeyGroups, DeleteAndBackslashJoinTheRowTheLearnerNamed)
{
    // Delete in row 1 joins the function-key group as its last code, making 13 keys, while
    // backslash in row 3 stays out of it.
    const auto withDelete = acceptedKeys(functionKeys, u"HI"_s, {.deleteRow = 1, .backslashRow = 3});
    ASSERT_TRUE(withDelete);
    EXPECT_EQ(withDelete->size(), 13);
    EXPECT_EQ(withDelete->last(), u"4294967423"_s);
    EXPECT_FALSE(withDelete->contains(u"92"_s));

    // The backslash code depends on the course: 92 for EN and 458801 for DE.
    EXPECT_EQ(acceptedKeys(row3, u"EN"_s, {.backslashRow = 3})->last(), u"92"_s);
    EXPECT_EQ(acceptedKeys(row3, u"DE"_s, {.backslashRow = 3})->last(), u"458801"_s);

    // Row 6, and groups without a row, gain nothing.
    for (const QString& group : groupNames) {
        SCOPED_TRACE(group.toStdString());
        EXPECT_EQ(acceptedKeys(group, u"EN"_s, {.deleteRow = 6, .backslashRow = 6}), acceptedKeys(group, u"EN"_s, {}));
    }
    // Escape stays a single key even with both settings on row 1.
    EXPECT_EQ(acceptedKeys(u"Escape"_s, u"HI"_s, {.deleteRow = 1, .backslashRow = 1})->size(), 1);
}

TEST(KeyGroups, EveryAcceptedListCanBeCompleted)
{
    // Completion counts distinct keys: a key listed twice would trap the learner in the group.
    for (const QString& course : {u"HI"_s, u"EN_MR"_s, u"DE"_s}) {
        for (const QString& group : groupNames) {
            for (std::int64_t row = 1; row <= 6; ++row) {
                SCOPED_TRACE(course.toStdString() + " " + group.toStdString() + " " + std::to_string(row));
                const QStringList keys = *acceptedKeys(group, course, {.deleteRow = row, .backslashRow = row});
                KeyGroupProgress progress(keys);
                bool complete = false;
                for (const QString& key : keys)
                    complete = progress.press(key);
                EXPECT_TRUE(complete);
                EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
            }
        }
    }
}

TEST(KeyGroupProgress, CountsEachAcceptedKeyOnce)
{
    // "49" pressed twice counts once, "S50" and "113" are neither accepted nor recorded, so
    // pressed() holds only "49" and then "50" completes the group.
    KeyGroupProgress progress(QStringList{u"49"_s, u"50"_s});
    EXPECT_FALSE(progress.press(u"49"_s));
    EXPECT_FALSE(progress.press(u"49"_s));
    EXPECT_FALSE(progress.press(u"S50"_s));
    EXPECT_FALSE(progress.press(u"113"_s));
    EXPECT_EQ(progress.pressed(), QStringList{u"49"_s});
    EXPECT_TRUE(progress.press(u"50"_s));

    // Without a group, progress accepts no key.
    const KeyGroupProgress noGroup(std::nullopt);
    EXPECT_FALSE(noGroup.hasGroup());
    EXPECT_FALSE(noGroup.accepts(u"49"_s));
}

TEST(KeyGroupAnswer, NamesBeepsOrCompletesAndExplorationNeverEnds)
{
    // Escape's group has one key, so the first right press completes it.
    KeyGroupProgress escape(acceptedKeys(u"Escape"_s, u"HI"_s, {}));
    EXPECT_EQ(answerKey(escape, u"Escape"_s, u"113"_s), KeyGroupAnswer::beep);
    EXPECT_EQ(answerKey(escape, u"Escape"_s, u"4294967323"_s), KeyGroupAnswer::complete);

    KeyGroupProgress row(QStringList{u"49"_s, u"50"_s});
    EXPECT_EQ(answerKey(row, row2, u"49"_s), KeyGroupAnswer::named);
    EXPECT_EQ(answerKey(row, row2, u"49"_s), KeyGroupAnswer::named);
    EXPECT_EQ(answerKey(row, row2, u"S50"_s), KeyGroupAnswer::beep);
    EXPECT_EQ(answerKey(row, row2, u"50"_s), KeyGroupAnswer::complete);

    // In the exploration group every key is named and none completes it, while "S97" still beeps.
    const QString all = u"All the keys on the keyboard"_s;
    KeyGroupProgress everything(acceptedKeys(all, u"EN"_s, {}));
    QStringList keys = *acceptedKeys(all, u"EN"_s, {});
    for (const QString& key : keys)
        EXPECT_EQ(answerKey(everything, all, key), KeyGroupAnswer::named) << key.toStdString();
    EXPECT_EQ(answerKey(everything, all, u"S97"_s), KeyGroupAnswer::beep);

    // An unknown group gives no list, and any press is ignored rather than beeped.
    KeyGroupProgress none(acceptedKeys(u"Row 9"_s, u"HI"_s, {}));
    EXPECT_EQ(answerKey(none, u"Row 9"_s, u"4294967323"_s), KeyGroupAnswer::ignored);
}

TEST(KeySymbol, SpecialKeysAsPicturesOtherKeysInTheOrientationFont)
{
    struct Case {
        QString keyCode;
        QString keyName;
        std::optional<QString> course;
        QString glyph;
        QString font;
    };
    // Special keys are drawn as pictures in the SpecialKey font. Other keys show their name in
    // Orientation_English for an English course (trimmed, case ignored) and in Orientation
    // otherwise, including when there is no course.
    const Case cases[] = {
        {u"4294967323"_s, u"Escape"_s, u"HI"_s, u"É"_s, u"SpecialKey"_s},
        {u"4294969354"_s, u"F10"_s, u"DE"_s, u"°"_s, u"SpecialKey"_s},
        {u"97"_s, u"a"_s, u"EN_MR"_s, u"a"_s, u"Orientation_English"_s},
        {u"97"_s, u"a"_s, u" en "_s, u"a"_s, u"Orientation_English"_s},
        {u"107"_s, u"k"_s, u"HI"_s, u"k"_s, u"Orientation"_s},
        {u"107"_s, u"k"_s, std::nullopt, u"k"_s, u"Orientation"_s},
        // A German key named by its physical key has no US label: its German name is drawn.
        {u"458756"_s, u"a"_s, u"DE"_s, u"a"_s, u"Orientation"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyCode.toStdString());
        const KeySymbol symbol = keySymbol(c.keyCode, c.keyName, c.course);
        EXPECT_EQ(symbol.glyph, c.glyph);
        EXPECT_EQ(symbol.fontFamily, c.font);
    }
}

TEST(F10HelpText, ExactTextOfTheStoredCourse)
{
    // The course is trimmed and its case ignored (" EN ", "de"); an unknown or absent course gives
    // an empty text, and HI differs from EN_HI.
    EXPECT_TRUE(f10HelpText(u" EN "_s).startsWith(u"F10 is an important key. When you press it"_s));
    EXPECT_TRUE(f10HelpText(u"de"_s).startsWith(u"F10 ist eine wichtige Taste."_s));
    EXPECT_TRUE(f10HelpText(u"MR"_s).contains(u"दाबा  आणि"_s));
    EXPECT_TRUE(f10HelpText(u"EN_KN"_s).contains(u"ಕೀಬೋರ್ಡ್\u200Cನಲ್ಲಿ"_s));
    EXPECT_TRUE(f10HelpText(u"EN_HI"_s).contains(u"Row 1 की Keys"_s));
    EXPECT_TRUE(f10HelpText(u"EN_MR"_s).contains(u"F10 key परत एकदा दाबा आणि"_s));
    EXPECT_NE(f10HelpText(u"HI"_s), f10HelpText(u"EN_HI"_s));
    EXPECT_EQ(f10HelpText(u"XX"_s), u""_s);
    EXPECT_EQ(f10HelpText(std::nullopt), u""_s);
}

}  // namespace
}  // namespace tavrinex::key_acquaintance
