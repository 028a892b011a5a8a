/*
 * Tests the shared CommonFunctionUtil instance on the answers that depend on the course: the
 * speech locale and display name for a course code, twelve-hour time text, detecting Enter and
 * Space from key-code strings, reading a recording's bytes from a content folder, and how the
 * keyboard it is given changes key codes and characters. Each test gets a fresh FakeStores member,
 * and the speech test expects a code written through LocalSfStorage to come back from
 * getCurrentCourseLanguage. The instance is shared across tests, so the keyboard test sets its
 * keyboard to null again before it ends.
 */
#include "core/util/common_functions/common_function_util.h"
#include "core/util/content/content_file.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/app_error.h"
#include "support/fake_keyboard.h"
#include "support/fake_stores.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Returns a reference to the one shared instance, so every test here works on the same object and
// sees whatever keyboard was last set on it.
CommonFunctionUtil& util() { return CommonFunctionUtil::shared(); }

class CommonFunctionUtilTest : public ::testing::Test {
protected:
    // Writes through a fresh LocalSfStorage each time; the reads through util() that follow are
    // expected to see the new code.
    void store(const QString& code) { LocalSfStorage().changeCourseLanguage(code); }

    testing::FakeStores stores;
};

TEST_F(CommonFunctionUtilTest, SpeechLanguageFollowsTheStoredCourse)
{
    // The cases run in order and each stored code replaces the last, so the nullopt case must stay
    // first, while nothing has been stored yet. For example, "EN_MR" gives hi-IN for instructions
    // but en-US for English text, lower-case "en_hi" answers like EN_HI, and "MR", "HI", "KN" and
    // no course all give hi-IN both ways.
    const struct {
        std::optional<QString> stored;
        const char* instructions;
        const char* english;
    } cases[] = {
        {std::nullopt, "hi-IN", "hi-IN"}, {u"EN_MR"_s, "hi-IN", "en-US"}, {u"en_hi"_s, "hi-IN", "en-US"},
        {u"EN"_s, "en-US", "en-US"},      {u"DE"_s, "de-DE", "de-DE"},    {u"EN_KN"_s, "kn-IN", "kn-IN"},
        {u"MR"_s, "hi-IN", "hi-IN"},      {u"HI"_s, "hi-IN", "hi-IN"},    {u"KN"_s, "hi-IN", "hi-IN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or(u"none"_s).toStdString());
        if (c.stored)  // the first case runs before anything is stored
            store(*c.stored);
        // The code comes back exactly as stored, letter case included, as with "en_hi".
        EXPECT_EQ(util().getCurrentCourseLanguage(), c.stored);
        EXPECT_EQ(util().getForCurrentLanguageTTS(false), c.instructions);
        EXPECT_EQ(util().getForCurrentLanguageTTS(true), c.english);
    }
}

TEST_F(CommonFunctionUtilTest, CourseDisplayNamesInAnyLetterCase)
{
    // Letter case is ignored ("hi", "En_Mr"), but surrounding blanks are not: "HI " gives an empty
    // name, as do EN, DE and EN_KN, which have no name here.
    const std::pair<const char*, const char*> cases[] = {
        {"hi", "Hindi"},
        {"MR", "Marathi"},
        {"En_Mr", "English Typing Marathi Instructions"},
        {"EN_HI", "English Typing Hindi Instructions"},
        {"EN", ""},
        {"DE", ""},
        {"EN_KN", ""},
        {"HI ", ""},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(util().getLanguageFromLanguageCode(code), name) << code;
}

TEST_F(CommonFunctionUtilTest, TimeOfDayOnATwelveHourClock)
{
    // Hour 0 reads as 12 AM and hour 12 as 12 PM. The hour has no leading zero ("1:07 PM"), while
    // the minutes always keep two digits.
    const std::pair<QTime, const char*> cases[] = {
        {{0, 0}, "12:00 AM"},  {{0, 5}, "12:05 AM"},  {{11, 59}, "11:59 AM"}, {{12, 0}, "12:00 PM"},
        {{12, 30}, "12:30 PM"}, {{13, 7}, "1:07 PM"}, {{23, 9}, "11:09 PM"},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(util().formatDateTime12Hour(QDateTime(QDate(2024, 5, 1), time)), text) << text;
    // The zone the time carries, not the local one.
    EXPECT_EQ(util().formatDateTime12Hour(QDateTime(QDate(2024, 5, 1), QTime(21, 15), Qt::UTC)), "9:15 PM");
}

TEST_F(CommonFunctionUtilTest, EnterCountsOnlyWithACourse)
{
    // The same key-code string counts as Enter for DE or MR but not without a course, and its
    // "S"-prefixed form, which the keyboard test shows is produced while Shift is held, does not
    // count.
    EXPECT_TRUE(util().isEnterTapped(u"DE"_s, u"4294967309"_s));
    EXPECT_TRUE(util().isEnterTapped(u"MR"_s, u"4294967309"_s));
    EXPECT_FALSE(util().isEnterTapped(std::nullopt, u"4294967309"_s));
    EXPECT_FALSE(util().isEnterTapped(u"MR"_s, u"S4294967309"_s));
}

TEST_F(CommonFunctionUtilTest, RecordingsAreReadWholeFromTheirContentFolder)
{
    // Creates course/tasks/hello.mp3 under a temporary root with Qt's forward-slash paths.
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(u"course/tasks"_s));
    QFile file(root.filePath(u"course/tasks/hello.mp3"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ID3 sound");
    file.close();
    // The folder is written with backslashes and a trailing backslash, and the read must still
    // find the file created above.
    const QString folder = root.path() + uR"(\course\tasks\)"_s;

    // The whole file comes back as its bytes.
    EXPECT_EQ(util().getFileFromPath(folder, u"hello.mp3"_s), "ID3 sound");
    // Missing files and names that would leave the folder fail alike.
    for (const QString& name : {u"missing.mp3"_s, uR"(..\tasks\hello.mp3)"_s, u"../tasks/hello.mp3"_s, u""_s})
        EXPECT_THROW(util().getFileFromPath(folder, name), AppError) << name.toStdString();
}

TEST_F(CommonFunctionUtilTest, KeysAreReadWithTheModifiersTheKeyboardHolds)
{
    // The physical key 0x70004 is 458756 in decimal. With no modifier held, that decimal physical
    // code is the key code. Shift adds an "S" prefix and upper-cases the English character.
    // Control held as well wins: the code becomes "C" plus the logical key 97, and there is no
    // English character.
    const KeyEvent keyA{.logicalKey = 97, .physicalKey = 0x70004, .label = u"A"_s};
    const auto expectKeyA = [&](const char* keyCode, std::optional<QString> englishCharacter) {
        EXPECT_EQ(util().getLanguageSpecificKeyCode(keyA), keyCode);
        EXPECT_EQ(util().getLanguageSpecificCharacter(keyA, u"EN"_s), englishCharacter);
    };

    expectKeyA("458756", u"a"_s);  // no keyboard yet: nothing held
    testing::FakeKeyboard keyboard;
    // The FakeKeyboard lives on the stack, so the pointer is cleared again before the test ends
    // and the shared instance is not left pointing at a destroyed object.
    util().setKeyboard(&keyboard);
    expectKeyA("458756", u"a"_s);
    keyboard.press(8589934851);  // right Shift
    expectKeyA("S458756", u"A"_s);
    keyboard.press(8589934848);  // left Control, which wins
    expectKeyA("C97", std::nullopt);
    // Once both keys are released, the plain code and the lower-case character come back.
    keyboard.release(8589934851);
    keyboard.release(8589934848);
    expectKeyA("458756", u"a"_s);
    util().setKeyboard(nullptr);

    // Without a course there is no character, even for a plain key.
    EXPECT_EQ(util().getLanguageSpecificCharacter(keyA, std::nullopt), std::nullopt);
    // The course code's case does not matter here ("de"). 458796 is the Space key's HID usage and
    // counts for DE, while "S32" does not count for HI.
    EXPECT_TRUE(util().checkSpaceTapped(u"de"_s, u"458796"_s));
    EXPECT_FALSE(util().checkSpaceTapped(u"HI"_s, u"S32"_s));
}

}  // namespace
}  // namespace tavrinex
