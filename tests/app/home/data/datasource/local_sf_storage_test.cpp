/*
 * Tests `LocalSfStorage` against fake preference and protected stores, and once against a real INI
 * file. The tests cover theme defaults, the user session with its pin split into the protected
 * store, sign out, tokens, course language, dubious keys and per-language reinforcement lists.
 * Several checks read through a freshly built `LocalSfStorage`, showing that values live in the
 * installed stores rather than in one instance. Tests that install their own store put the shared
 * fake back, or clear it, before their local store goes away. Log captures check warnings, the
 * text written for missing lists, and mistyped values.
 */
#include "home/data/datasource/local_sf_storage.h"

#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "platform/app_error.h"
#include "platform/fallback_protected_store.h"
#include "platform/qsettings_preferences_store.h"
#include "support/fake_stores.h"
#include "support/log_capture.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace tavrinex {
namespace {

using testing::FakeStores;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Raw theme keys, so tests can remove and read the stored values directly rather than going
// through the storage's accessors.
const QString fontSizeKey = QStringLiteral("font_size_client_release_2");
const QString foregroundKey = QStringLiteral("foreground_color_client_release_2");
const QString backgroundKey = QStringLiteral("background_color_client_release_2");

// A login answer with an integer id and a pin, so tests can check that the pin is split off from
// the stored user object.
nlohmann::ordered_json loginAnswer()
{
    return nlohmann::ordered_json::parse(
        R"({"data":{"user":{"id":42,"name":"Asha","pin":"4711","user_type":"Individual","topics":[]}},"message":"ok"})");
}

class LocalSfStorageTest : public ::testing::Test {
protected:
    FakeStores stores;
    LocalSfStorage storage;
};

// The theme values written before `setThemeIfEmpty` (absent ones are left unset), followed by the
// values expected afterwards.
struct ThemeCase {
    const char* name;
    std::optional<double> fontSize;
    std::optional<QString> foreground;
    std::optional<QString> background;
    double expectedFontSize;
    QString expectedForeground;
    QString expectedBackground;
};

TEST_F(LocalSfStorageTest, ThemeDefaultsAreWrittenTogetherWhenAnyKeyIsMissing)
{
    // If any one of the three keys is missing, all three are reset to 26, black and white. Present
    // values are overwritten too: a stored 30 becomes 26. Only when all three are set do they
    // stay.
    const ThemeCase cases[] = {
        {"empty store", {}, {}, {}, 26.0, "black", "white"},
        {"only the size", 30.0, {}, {}, 26.0, "black", "white"},
        {"background missing", 30.0, "yellow", {}, 26.0, "black", "white"},
        {"all present", 30.0, "yellow", "blue", 30.0, "yellow", "blue"},
    };
    for (const auto& themeCase : cases) {
        SCOPED_TRACE(themeCase.name);
        // Clears the previous case's values so each case starts from exactly its own keys.
        for (const auto* key : {&fontSizeKey, &foregroundKey, &backgroundKey})
            stores.preferences.remove(*key);
        if (themeCase.fontSize)
            storage.setFontSize(*themeCase.fontSize);
        if (themeCase.foreground)
            storage.setForegroundColor(*themeCase.foreground);
        if (themeCase.background)
            storage.setBackgroundColor(*themeCase.background);

        LocalSfStorage().setThemeIfEmpty();

        // The size stays a double, as readers of the theme expect.
        EXPECT_EQ(stores.preferences.read(fontSizeKey), std::optional<PreferenceValue>(themeCase.expectedFontSize));
        EXPECT_EQ(storage.getForegroundColor(), themeCase.expectedForeground);
        EXPECT_EQ(storage.getBackgroundColor(), themeCase.expectedBackground);
    }
}

TEST_F(LocalSfStorageTest, UserObjectRestsAndIsReadWithoutItsPinWhichOnlyTheProtectedStoreKeeps)
{
    EXPECT_FALSE(storage.isUserSessionLive());
    EXPECT_EQ(storage.getUserObject(), std::nullopt);

    EXPECT_TRUE(storage.createUserSession(loginAnswer()));

    const QString stored = *stores.preferences.getString(QStringLiteral("user_object"));
    // Only the user object is stored, with its pin removed. The message and `data` wrappers are
    // dropped, and the key order of the answer is kept.
    EXPECT_EQ(stored, QStringLiteral(R"({"id":42,"name":"Asha","user_type":"Individual","topics":[]})"));
    EXPECT_THAT(stored.toStdString(), Not(HasSubstr("4711")));
    EXPECT_EQ(LocalSfStorage().getUserObject(), stored);
    // The pin lives in the secret store under `user_object.pin` as JSON text, quotes included.
    EXPECT_EQ(stores.secrets.entries().value(QStringLiteral("user_object.pin")), QStringLiteral(R"("4711")"));
    EXPECT_TRUE(storage.isUserSessionLive());
    EXPECT_EQ(storage.fetchCurrentActiveUserId(), 42);
}

TEST_F(LocalSfStorageTest, UpdatingTheUserKeepsTheIdAndReplacesOrDropsThePin)
{
    storage.createUserSession(loginAnswer());

    // A new pin replaces the secret entry; an update without a pin removes it. In both cases the
    // stored object never holds the pin, and the id stays 42.
    storage.updateUserData(nlohmann::ordered_json::parse(R"({"data":{"user":{"id":42,"name":"Asha K","pin":"9999"}}})"));
    EXPECT_EQ(*storage.getUserObject(), QStringLiteral(R"({"id":42,"name":"Asha K"})"));
    EXPECT_EQ(stores.secrets.entries().value(QStringLiteral("user_object.pin")), QStringLiteral(R"("9999")"));

    storage.updateUserData(nlohmann::ordered_json::parse(R"({"data":{"user":{"id":42,"name":"Asha K"}}})"));
    EXPECT_EQ(*storage.getUserObject(), QStringLiteral(R"({"id":42,"name":"Asha K"})"));
    EXPECT_FALSE(stores.secrets.entries().contains(QStringLiteral("user_object.pin")));
    EXPECT_EQ(storage.fetchCurrentActiveUserId(), 42);
}

TEST_F(LocalSfStorageTest, LoginAnswerWithoutAnIntegerIdSignsNobodyIn)
{
    // A string id, a missing user and a missing data object each throw `AppError` and leave no
    // live session.
    for (const char* answer : {R"({"data":{"user":{"id":"42"}}})", R"({"data":{}})", R"({})"}) {
        SCOPED_TRACE(answer);
        EXPECT_THROW(storage.createUserSession(nlohmann::ordered_json::parse(answer)), AppError);
        EXPECT_FALSE(storage.isUserSessionLive());
        EXPECT_TRUE(storage.getUserObject().has_value());  // written before the id was checked
    }
}

TEST_F(LocalSfStorageTest, SigningOutRemovesTheSessionAndKeepsCourseAndTheme)
{
    storage.changeCourseLanguage(QStringLiteral("HI"));
    storage.setThemeIfEmpty();
    // The first number is the backslash key's row and the second the delete key's row, as the
    // reads below show.
    storage.setDubiousKeys(3, 5);
    storage.createUserSession(loginAnswer());
    storage.setAccessToken(QStringLiteral("token-1"));
    storage.setFcmToken(QString());

    // Sign out returns true. It clears the session, user id, user object, access token, the
    // `fcm_token` key and every secret, but leaves the course language, theme and dubious keys in
    // place.
    EXPECT_TRUE(storage.terminateUserSession());

    EXPECT_FALSE(storage.isUserSessionLive());
    EXPECT_EQ(storage.fetchCurrentActiveUserId(), std::nullopt);
    EXPECT_EQ(storage.getUserObject(), std::nullopt);
    EXPECT_EQ(storage.getAccessToken(), std::nullopt);
    EXPECT_FALSE(stores.preferences.contains(QStringLiteral("fcm_token")));
    EXPECT_TRUE(stores.secrets.entries().isEmpty());
    EXPECT_EQ(storage.getCurrentCourseLanguage(), QStringLiteral("HI"));
    EXPECT_EQ(storage.getFontSize(), 26.0);
    EXPECT_EQ(storage.getDeleteKeyRowPosition(), 5);
}

TEST_F(LocalSfStorageTest, AccessTokenLivesOnlyInTheProtectedStore)
{
    EXPECT_EQ(storage.getAccessToken(), std::nullopt);
    storage.setAccessToken(QStringLiteral("token-1"));
    EXPECT_EQ(LocalSfStorage().getAccessToken(), QStringLiteral("token-1"));
    // The token is read back by a fresh instance, yet no `access_token` key exists in preferences.
    EXPECT_FALSE(stores.preferences.contains(QStringLiteral("access_token")));
}

// After a login and a token stored through a store that gave way to memory: the secrets are
// read back from memory, none reached the preferences, and one warning was logged.
void expectSecretsKeptInMemoryWithOneWarning(LocalSfStorage& storage, FallbackProtectedStore& fallback, FakeStores& stores,
                                             const testing::LogCapture& log)
{
    // The pin is still readable through the fallback store even though the underlying secret store
    // is unreachable.
    EXPECT_EQ(fallback.read(QStringLiteral("user_object.pin")), QStringLiteral(R"("4711")"));
    EXPECT_EQ(storage.getAccessToken(), QStringLiteral("token-1"));
    EXPECT_FALSE(stores.preferences.contains(QStringLiteral("access_token")));
    EXPECT_THAT(stores.preferences.getString(QStringLiteral("user_object"))->toStdString(), Not(HasSubstr("4711")));
    const QStringList lines = log.allLines();
    // Two secrets were written, but exactly one log line appears: the warning is given once, not
    // per write.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_THAT(lines.first().toStdString(), HasSubstr("kept in memory only"));
}

TEST_F(LocalSfStorageTest, UnreachableProtectedStoreKeepsSecretsInMemoryWithOneWarning)
{
    testing::LogCapture log;
    // Makes the secret store unreachable and wraps it in `FallbackProtectedStore`, which is then
    // installed for `LocalSfStorage` to use.
    stores.secrets.setReachable(false);
    FallbackProtectedStore fallback(stores.secrets);
    installProtectedStore(&fallback);

    storage.createUserSession(loginAnswer());
    storage.setAccessToken(QStringLiteral("token-1"));

    expectSecretsKeptInMemoryWithOneWarning(storage, fallback, stores, log);
    // Restores the fake secret store before `fallback`, a local, goes out of scope.
    installProtectedStore(&stores.secrets);
}

TEST_F(LocalSfStorageTest, CourseLanguageAndDubiousKeysAreStoredAsGiven)
{
    EXPECT_EQ(storage.getCurrentCourseLanguage(), std::nullopt);
    EXPECT_EQ(storage.getBackSlashKeyRowPosition(), std::nullopt);

    storage.changeCourseLanguage(QStringLiteral("EN_MR"));
    storage.setDubiousKeys(3, 5);

    EXPECT_EQ(LocalSfStorage().getCurrentCourseLanguage(), QStringLiteral("EN_MR"));
    EXPECT_EQ(storage.getDeleteKeyRowPosition(), 5);
    EXPECT_EQ(storage.getBackSlashKeyRowPosition(), 3);
}

TEST_F(LocalSfStorageTest, ReinforcementListsAreKeptPerTrimmedLowerCaseCode)
{
    const ReinforcementLists hindi{{"Well done"}, {"Finished"}, {"a.mp3"}, {"b.mp3", "c.mp3"}};
    // The code " HI " is trimmed and lower-cased to "hi", and that suffix is appended to each of
    // the four key names. Loading with "HI" then finds the same lists.
    storage.saveReinforcementData(QStringLiteral(" HI "), hindi);

    EXPECT_EQ(stores.preferences.getStringList(QStringLiteral("initial_texthi")), QStringList{"Well done"});
    EXPECT_EQ(stores.preferences.getStringList(QStringLiteral("final_texthi")), QStringList{"Finished"});
    EXPECT_EQ(stores.preferences.getStringList(QStringLiteral("initial_audiohi")), QStringList{"a.mp3"});
    EXPECT_EQ(stores.preferences.getStringList(QStringLiteral("final_audiohi")), (QStringList{"b.mp3", "c.mp3"}));
    EXPECT_EQ(LocalSfStorage().loadReinforcementData(QStringLiteral("HI")), hindi);
}

TEST_F(LocalSfStorageTest, MissingReinforcementListsLoadEmptyAndLogNull)
{
    storage.saveReinforcementData(QStringLiteral("HI"), {{"Well done", "Good"}, {}, {}, {}});
    testing::LogCapture log;

    // A language with nothing saved loads four empty lists and logs each as null. A saved language
    // logs its lists, with empty ones written as "[]".
    EXPECT_EQ(storage.loadReinforcementData(QStringLiteral("EN_MR")), ReinforcementLists{});
    storage.loadReinforcementData(QStringLiteral("HI"));

    EXPECT_THAT(log.lines(LogChannel::Developer),
                ElementsAre("Initial text is null", "Final text is null", "Initial Audio is null", "Final Audio is null",
                            "Initial text is [Well done, Good]", "Final text is []", "Initial Audio is []",
                            "Final Audio is []"));
}

// A preferences.ini edited by hand or damaged: a value of the wrong kind, or one that is no
// value at all, reads as absent (logged), as a missing one does, and the start-up readers go on.
TEST(LocalSfStorageFile, MistypedValuesInThePreferencesFileReadAsMissingOnes)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("preferences.ini"));
    {
        // Each value as the store keeps it: JSON text.
        QSettings edited(file, QSettings::IniFormat);
        // Each value is JSON text. The quoted "HI" reads back as a string. The quoted "42" is a
        // string where an integer is wanted, and the same goes for the size. The user object is
        // cut-off JSON, and the reinforcement entry is a string where a list is wanted.
        edited.setValue(QStringLiteral("current_course_language_client_release_2"), QStringLiteral("\"HI\""));
        edited.setValue(QStringLiteral("user_id_client_release_2"), QStringLiteral("\"42\""));
        edited.setValue(QStringLiteral("user_object"), QStringLiteral("{\"id\":42,\"name\":\"Asha\""));
        edited.setValue(fontSizeKey, QStringLiteral("\"30\""));
        edited.setValue(foregroundKey, QStringLiteral("\"yellow\""));
        edited.setValue(backgroundKey, QStringLiteral("\"blue\""));
        edited.setValue(QStringLiteral("initial_texthi"), QStringLiteral("\"not a list\""));
    }
    testing::FakeProtectedStore secrets;
    // Installs a secret store and a preferences store backed by the edited file, so
    // `LocalSfStorage` reads that file. Both are uninstalled at the end, before these locals are
    // destroyed.
    installProtectedStore(&secrets);
    QSettingsPreferencesStore preferences(file);
    installPreferencesStore(&preferences);
    testing::LogCapture log;

    const LocalSfStorage storage;
    EXPECT_FALSE(storage.isUserSessionLive());
    EXPECT_EQ(storage.fetchCurrentActiveUserId(), std::nullopt);
    EXPECT_EQ(storage.getUserObject(), std::nullopt);
    EXPECT_EQ(storage.loadReinforcementData(QStringLiteral("HI")), ReinforcementLists{});
    EXPECT_EQ(storage.getCurrentCourseLanguage(), QStringLiteral("HI"));
    // The display theme at start: the mistyped size counts as missing, so the defaults return.
    const FontColorThemeController theme;
    // Building the controller finds the size unreadable and so writes the defaults, which replace
    // the stored yellow and blue as well; hence the background reads white.
    EXPECT_EQ(theme.fontSize(), 26.0);
    EXPECT_EQ(storage.getFontSize(), 26.0);
    EXPECT_EQ(storage.getBackgroundColor(), QStringLiteral("white"));
    const QString wrongKind = QStringLiteral("The preference %1 holds a value of another kind; it is read as absent");
    // Each wrong-kind value logs its own key in the wrong-kind message.
    for (const char* key : {"user_id_client_release_2", "font_size_client_release_2", "initial_texthi"})
        EXPECT_TRUE(log.allLines().contains(wrongKind.arg(QLatin1String(key)))) << key;
    EXPECT_TRUE(log.allLines().contains(
        QStringLiteral("The preference user_object holds no value we can read; it is read as absent")));

    installPreferencesStore(nullptr);
    installProtectedStore(nullptr);
}

TEST_F(LocalSfStorageTest, WorkerWritesAndInterfaceWritesKeepEachOther)
{
    // The worker thread saves reinforcement lists while the main thread changes the course
    // language. Both writes must survive, with neither overwriting the other's key.
    std::thread worker([] { LocalSfStorage().saveReinforcementData(QStringLiteral("MR"), {{"x"}, {}, {}, {}}); });
    storage.changeCourseLanguage(QStringLiteral("MR"));
    worker.join();

    EXPECT_EQ(storage.loadReinforcementData(QStringLiteral("MR")).initialText, QStringList{"x"});
    EXPECT_EQ(storage.getCurrentCourseLanguage(), QStringLiteral("MR"));
}

}  // namespace
}  // namespace tavrinex
