/*
 * Tests the preferences store that keeps typed values in an INI file through QSettings, each test
 * working on a file in a fresh temporary folder. Most checks write with one store object and read
 * with another opened on the same path, so every value passes through the file rather than through
 * memory. The cases cover the round trip of each kind of value; absent, removed, mistyped and
 * unreadable entries reading as absent with a developer log line; a path that cannot be written
 * throwing; a damaged file being set aside; the owner-only file mode; and concurrent writes from
 * separate stores.
 */
#include "platform/qsettings_preferences_store.h"

#include "support/log_capture.h"
#include "platform/unwritable_storage_error.h"
#include "support/file_mode.h"

#include <QDir>
#include <QFile>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

namespace tavrinex {
namespace {

class QSettingsPreferencesStoreTest : public ::testing::Test {
protected:
    // The temporary folder and its contents go with the fixture, so each test starts without a
    // preferences file; file is initialised after folder because members are initialised in
    // declaration order.
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("preferences.ini"));
};

TEST_F(QSettingsPreferencesStoreTest, EveryKindOfValueComesBackWithItsKind)
{
    // Each pair names a case and the value to round-trip. The text with a comma, an equals sign
    // and quotes, and the list holding a comma and an empty item, are what an INI writer could
    // split or unquote; "26" as text beside 26.0 as a double checks that the kind is kept rather
    // than guessed from the digits.
    const std::pair<const char*, PreferenceValue> cases[] = {
        {"text", QStringLiteral("x, y = \"z\"")},
        {"digits as text", QStringLiteral("26")},
        {"integer", std::int64_t{5}},
        {"whole double", 26.0},
        {"double", 1.25},
        {"empty list", QStringList{}},
        {"one-item list", QStringList{"a"}},
        {"list", QStringList{"a,b", "", "c"}},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        // The temporary store writes and is destroyed at the end of the statement, so the read
        // below comes from a separate store opened on the file.
        QSettingsPreferencesStore(file).set(QString::fromLatin1(key), value);
        const QSettingsPreferencesStore reopened(file);
        EXPECT_TRUE(reopened.contains(QString::fromLatin1(key)));
        // Compares the whole PreferenceValue, so a value with the right digits but the wrong
        // alternative fails.
        EXPECT_EQ(reopened.read(QString::fromLatin1(key)), value);
    }
}

TEST_F(QSettingsPreferencesStoreTest, AbsentRemovedAndMistypedValues)
{
    QSettingsPreferencesStore store(file);
    EXPECT_EQ(store.getString(QStringLiteral("missing")), std::nullopt);

    // Stored as a double; asking for an int or a string list must not convert it.
    store.set(QStringLiteral("size"), 26.0);
    testing::LogCapture log;
    EXPECT_EQ(store.getInt(QStringLiteral("size")), std::nullopt);
    EXPECT_EQ(store.getStringList(QStringLiteral("size")), std::nullopt);
    const QString wrongKind = QStringLiteral("The preference size holds a value of another kind; it is read as absent");
    // Two mistyped reads give two identical developer lines, one per call.
    EXPECT_EQ(log.lines(LogChannel::Developer), QStringList(2, wrongKind));

    store.remove(QStringLiteral("size"));
    EXPECT_FALSE(store.contains(QStringLiteral("size")));
    // Once removed, the key is gone for every kind of getter, not just the kind it held.
    EXPECT_EQ(store.getDouble(QStringLiteral("size")), std::nullopt);
}

TEST_F(QSettingsPreferencesStoreTest, AValueEditedIntoNoKindReadsAsAbsent)
{
    QFile edited(file);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    // The broken value opens a brace and a quote it never closes; fine on the next line must still
    // read as 5, so one bad entry does not spoil its neighbours.
    edited.write("[General]\nbroken={\"name\": \"Asha\"\nfine=5\n");
    edited.close();

    const QSettingsPreferencesStore store(file);
    testing::LogCapture log;
    EXPECT_EQ(store.read(QStringLiteral("broken")), std::nullopt);
    EXPECT_EQ(store.getString(QStringLiteral("broken")), std::nullopt);
    EXPECT_EQ(store.getInt(QStringLiteral("fine")), 5);
    EXPECT_TRUE(log.allLines().contains(
        QStringLiteral("The preference broken holds no value we can read; it is read as absent")));
}

TEST_F(QSettingsPreferencesStoreTest, WritesThatCannotReachTheFileThrowTheStorageError)
{
    // A plain file where a folder is expected makes any path beneath it impossible to create.
    QFile blocker(folder.filePath(QStringLiteral("not a folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettingsPreferencesStore store(blocker.fileName() + QStringLiteral("/preferences.ini"));
    // Reading through the impossible path is allowed and gives nullopt; only the write throws.
    EXPECT_EQ(store.getString(QStringLiteral("key")), std::nullopt);
    EXPECT_THROW(store.set(QStringLiteral("key"), QStringLiteral("value")), UnwritableStorageError);
}

TEST_F(QSettingsPreferencesStoreTest, ADamagedFileIsKeptAsideAndThePreferencesStartAgain)
{
    // 64 kB of random bytes appended: Qt finds some damages on opening (a section header left
    // open), others only when it reads the sections, as every write does.
    const struct {
        const char* name;
        unsigned seed;
        const char* tail;
    } cases[] = {
        {"a section header left open", 9, "\n["},
        {"random bytes only", 2, ""},
        {"other random bytes only", 5, ""},
    };
    // Each case has its own temporary folder, so the copy set aside in one case is not counted in
    // the next.
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        QTemporaryDir caseFolder;
        const QString caseFile = caseFolder.filePath(QStringLiteral("preferences.ini"));
        // One real entry is written first, so the noise is appended to a valid INI file.
        QSettingsPreferencesStore(caseFile).set(QStringLiteral("course_language"), QStringLiteral("HI"));
        QFile damaged(caseFile);
        ASSERT_TRUE(damaged.open(QIODevice::Append));
        // A fixed seed makes the noise the same on every run.
        std::mt19937 generator(damage.seed);
        QByteArray noise;
        for (int i = 0; i < 64 * 1024; ++i)
            noise.append(char(generator()));
        noise.append(damage.tail);
        damaged.write(noise);
        damaged.close();
        ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
        // The damaged bytes are kept to compare with the copy the store sets aside.
        const QByteArray damagedBytes = damaged.readAll();
        damaged.close();

        testing::LogCapture log;
        QSettingsPreferencesStore store(caseFile);
        // The value written before the damage is not recovered: the store starts over empty.
        EXPECT_EQ(store.getString(QStringLiteral("course_language")), std::nullopt);
        EXPECT_NO_THROW(store.set(QStringLiteral("font_size"), 26.0));
        // A fresh store on the same path reads the new value, so the replacement file is readable.
        EXPECT_EQ(QSettingsPreferencesStore(caseFile).read(QStringLiteral("font_size")), PreferenceValue(26.0));

        const QStringList aside =
            QDir(caseFolder.path()).entryList({QStringLiteral("preferences.ini.damaged-*")}, QDir::Files);
        // Exactly one file matching the damaged- pattern, holding the damaged bytes unchanged.
        ASSERT_EQ(aside.size(), 1);
        QFile kept(caseFolder.filePath(aside.front()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damagedBytes);
        EXPECT_TRUE(log.allLines().filter(QStringLiteral("cannot be read; it is kept as")).size() == 1);
    }
}

TEST_F(QSettingsPreferencesStoreTest, TheFileIsMadeForItsOwnerOnlyAndStaysSoThroughRewrites)
{
    // With an ordinary umask, a new file would not be owner-only, so the 0600 checked below comes
    // from the store rather than from the process mask.
    const testing::UsualUmask usualUmask;
    QSettingsPreferencesStore store(file);
    store.set(QStringLiteral("user_object"), QStringLiteral("{\"name\":\"Asha\"}"));
    EXPECT_EQ(testing::fileMode(file), 0600);
    store.set(QStringLiteral("font_size"), 26.0);
    // Set and then remove rewrite the file twice; the mode must survive both.
    store.remove(QStringLiteral("font_size"));
    EXPECT_EQ(testing::fileMode(file), 0600);
    EXPECT_EQ(store.getString(QStringLiteral("user_object")), QStringLiteral("{\"name\":\"Asha\"}"));
}

TEST_F(QSettingsPreferencesStoreTest, WritesFromSeveralThreadsAllLand)
{
    std::vector<std::thread> writers;
    // Eight threads each open their own store on the same file and write a distinct key; a write
    // that replaced the file with a copy missing another thread's key would fail the reads below.
    for (int index = 0; index < 8; ++index) {
        writers.emplace_back([this, index] {
            QSettingsPreferencesStore(file).set(QStringLiteral("key%1").arg(index), std::int64_t{index});
        });
    }
    for (auto& writer : writers)
        writer.join();

    // A fresh store reads every key afterwards, each with its own index as the value.
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(QSettingsPreferencesStore(file).getInt(QStringLiteral("key%1").arg(index)), index);
}

}  // namespace
}  // namespace tavrinex
