/*
 * Keeps the user session, tokens, course content state, theme, key rows and per-course
 * reinforcement lists across runs. The access token and the user's pin go to the shared protected
 * store; everything else goes to the shared preferences store. Reads pass on the stores'
 * optionals, so an unset value comes back as none.
 */
#include "home/data/datasource/local_sf_storage.h"

#include "core/util/text/list_text.h"
#include "platform/app_error.h"
#include "platform/diagnostic_log.h"
#include "platform/preferences_store.h"
#include "platform/protected_store.h"

namespace tavrinex {
namespace {

// These texts are the stored keys themselves; renaming one leaves the values saved under the old
// name unread.
const QString userIdKey = QStringLiteral("user_id_client_release_2");
const QString userObjectKey = QStringLiteral("user_object");
// Used in the protected store, unlike the FCM token beside it, which the preferences hold.
const QString accessTokenKey = QStringLiteral("access_token");
const QString fcmTokenKey = QStringLiteral("fcm_token");
const QString fontSizeKey = QStringLiteral("font_size_client_release_2");
const QString foregroundColorKey = QStringLiteral("foreground_color_client_release_2");
const QString backgroundColorKey = QStringLiteral("background_color_client_release_2");
const QString deleteKeyRowKey = QStringLiteral("delete_key_row_position_client_release_2");
const QString backslashKeyRowKey = QStringLiteral("backslash_key_row_position_client_release_2");
const QString courseLanguageKey = QStringLiteral("current_course_language_client_release_2");
// Per course: "complete", "incomplete" or "refreshing" (see isCourseContentComplete and
// isCourseContentRefreshing).
const char* const courseContentStatePrefix = "course_content_state_";
// The three texts of a course's content state; isCourseContentComplete reports refreshing as not
// complete.
const QString completeState = QStringLiteral("complete");
const QString incompleteState = QStringLiteral("incomplete");
const QString refreshingState = QStringLiteral("refreshing");
const QString progressOwnerKey = QStringLiteral("progress_owner_user_id_client_release_2");
// Protected entry of the user object's "pin", kept as the member's JSON text.
const QString pinSecret = QStringLiteral("user_object.pin");

// The font size setThemeIfEmpty writes, with black on white.
constexpr double defaultFontSize = 26.0;

PreferencesStore& preferences() { return sharedPreferencesStore(); }
ProtectedStore& secrets() { return sharedProtectedStore(); }

// Yields a null JSON for a non-object or a missing member, and the static lets a reference be
// returned, so chained look-ups such as data then user go on through missing levels without
// throwing.
const nlohmann::ordered_json& member(const nlohmann::ordered_json& object, const char* name)
{
    static const nlohmann::ordered_json absent;
    if (!object.is_object())
        return absent;
    const auto found = object.find(name);
    return found == object.end() ? absent : *found;
}

// A key of one course: the prefix and the code trimmed and lower-cased ("initial_texthi").
QString courseKey(const char* prefix, const QString& courseLanguage)
{
    // For example, the state prefix and " HI " give "course_content_state_hi", so differently
    // typed codes share one entry.
    return QLatin1String(prefix) + courseLanguage.trimmed().toLower();
}

QString optionalListText(const std::optional<QStringList>& list)
{
    // "null" marks a list that was never stored, as against an empty one.
    return list ? listText(*list) : QStringLiteral("null");
}

}  // namespace

// A value of another kind counts as absent here too, as it does for every read.
bool LocalSfStorage::isUserSessionLive() const { return fetchCurrentActiveUserId().has_value(); }

std::optional<std::int64_t> LocalSfStorage::fetchCurrentActiveUserId() const { return preferences().getInt(userIdKey); }

bool LocalSfStorage::createUserSession(const nlohmann::ordered_json& loginAnswer)
{
    // The user object, and its pin, are stored before the id is checked, so an answer without an
    // integer id still replaces them before the AppError, while the stored id stays as it was.
    const auto& user = member(member(loginAnswer, "data"), "user");
    storeUserObject(user);
    const auto& id = member(user, "id");
    if (!id.is_number_integer())
        throw AppError(QStringLiteral("The login answer carries no integer user id"));
    preferences().set(userIdKey, id.get<std::int64_t>());
    return true;
}

void LocalSfStorage::updateUserData(const nlohmann::ordered_json& editProfileAnswer)
{
    // No id is checked here; an answer without a user stores the text "null" and removes the pin.
    storeUserObject(member(member(editProfileAnswer, "data"), "user"));
}

void LocalSfStorage::storeUserObject(const nlohmann::ordered_json& user)
{
    // The copy is what gets stored, so the preferences text never holds the pin while the
    // protected store keeps it as JSON text.
    auto withoutPin = user;
    const auto pin = member(user, "pin");
    // A non-object user has no pin and is stored as its own dump.
    const bool hasPin = user.is_object() && user.contains("pin");
    if (hasPin)
        withoutPin.erase("pin");
    preferences().set(userObjectKey, QString::fromStdString(withoutPin.dump()));
    if (hasPin)
        secrets().write(pinSecret, QString::fromStdString(pin.dump()));
    else
        secrets().remove(pinSecret);
}

std::optional<QString> LocalSfStorage::getUserObject() const { return preferences().getString(userObjectKey); }

// Course language, theme, key rows, course states and the progress owner are left in place, so
// they outlast a logout.
bool LocalSfStorage::terminateUserSession()
{
    preferences().remove(userObjectKey);
    secrets().remove(pinSecret);
    secrets().remove(accessTokenKey);
    preferences().remove(fcmTokenKey);
    preferences().remove(userIdKey);
    return true;
}

std::optional<QString> LocalSfStorage::getAccessToken() const { return secrets().read(accessTokenKey); }
void LocalSfStorage::setAccessToken(const QString& token) { secrets().write(accessTokenKey, token); }
void LocalSfStorage::setFcmToken(const QString& token) { preferences().set(fcmTokenKey, token); }

std::optional<QString> LocalSfStorage::getCurrentCourseLanguage() const { return preferences().getString(courseLanguageKey); }
void LocalSfStorage::changeCourseLanguage(const QString& courseLanguage) { preferences().set(courseLanguageKey, courseLanguage); }

std::optional<bool> LocalSfStorage::isCourseContentComplete(const QString& courseLanguage) const
{
    // The course code is trimmed and lower-cased by courseKey, as in every setter here.
    const std::optional<QString> state = preferences().getString(courseKey(courseContentStatePrefix, courseLanguage));
    if (state == completeState)
        return true;
    if (state == incompleteState || state == refreshingState)
        return false;
    // None when the state was never set or holds another text, so a caller can tell a course never
    // downloaded from one left incomplete.
    return std::nullopt;
}

void LocalSfStorage::setCourseContentComplete(const QString& courseLanguage, bool complete)
{
    // Overwrites a refreshing state as well.
    preferences().set(courseKey(courseContentStatePrefix, courseLanguage), complete ? completeState : incompleteState);
}

bool LocalSfStorage::isCourseContentRefreshing(const QString& courseLanguage) const
{
    return preferences().getString(courseKey(courseContentStatePrefix, courseLanguage)) == refreshingState;
}

void LocalSfStorage::setCourseContentRefreshing(const QString& courseLanguage)
{
    // While set, isCourseContentComplete reports false until setCourseContentComplete replaces it.
    preferences().set(courseKey(courseContentStatePrefix, courseLanguage), refreshingState);
}

std::optional<double> LocalSfStorage::getFontSize() const { return preferences().getDouble(fontSizeKey); }
void LocalSfStorage::setFontSize(double size) { preferences().set(fontSizeKey, size); }
std::optional<QString> LocalSfStorage::getForegroundColor() const { return preferences().getString(foregroundColorKey); }
void LocalSfStorage::setForegroundColor(const QString& colorName) { preferences().set(foregroundColorKey, colorName); }
std::optional<QString> LocalSfStorage::getBackgroundColor() const { return preferences().getString(backgroundColorKey); }
void LocalSfStorage::setBackgroundColor(const QString& colorName) { preferences().set(backgroundColorKey, colorName); }

void LocalSfStorage::setThemeIfEmpty()
{
    // Returns only when all three are stored; otherwise all three are reset, so a stored size of
    // 30 without colours becomes 26.
    if (getFontSize() && getForegroundColor() && getBackgroundColor())
        return;
    setFontSize(defaultFontSize);
    setForegroundColor(QStringLiteral("black"));
    setBackgroundColor(QStringLiteral("white"));
}

std::optional<std::int64_t> LocalSfStorage::getProgressOwnerUserId() const { return preferences().getInt(progressOwnerKey); }

void LocalSfStorage::setProgressOwnerUserId(std::int64_t userId) { preferences().set(progressOwnerKey, userId); }

std::optional<std::int64_t> LocalSfStorage::getDeleteKeyRowPosition() const { return preferences().getInt(deleteKeyRowKey); }
std::optional<std::int64_t> LocalSfStorage::getBackSlashKeyRowPosition() const { return preferences().getInt(backslashKeyRowKey); }

// Takes the backslash row first while writing the delete row first; callers must keep the
// parameter order.
void LocalSfStorage::setDubiousKeys(std::int64_t backslashKeyRow, std::int64_t deleteKeyRow)
{
    preferences().set(deleteKeyRowKey, deleteKeyRow);
    preferences().set(backslashKeyRowKey, backslashKeyRow);
}

void LocalSfStorage::saveReinforcementData(const QString& courseLanguage, const ReinforcementLists& lists)
{
    auto& store = preferences();
    // Empty lists are stored as empty, not removed, replacing whatever the course held before.
    store.set(courseKey("initial_text", courseLanguage), lists.initialText);
    store.set(courseKey("final_text", courseLanguage), lists.finalText);
    store.set(courseKey("initial_audio", courseLanguage), lists.initialAudio);
    store.set(courseKey("final_audio", courseLanguage), lists.finalAudio);
}

ReinforcementLists LocalSfStorage::loadReinforcementData(const QString& courseLanguage) const
{
    const auto& store = preferences();
    const auto initialText = store.getStringList(courseKey("initial_text", courseLanguage));
    const auto finalText = store.getStringList(courseKey("final_text", courseLanguage));
    const auto initialAudio = store.getStringList(courseKey("initial_audio", courseLanguage));
    const auto finalAudio = store.getStringList(courseKey("final_audio", courseLanguage));
    // Only these logs show whether a list was absent, as the result below turns absent into empty.
    logDeveloper(QStringLiteral("Initial text is ") + optionalListText(initialText));
    logDeveloper(QStringLiteral("Final text is ") + optionalListText(finalText));
    logDeveloper(QStringLiteral("Initial Audio is ") + optionalListText(initialAudio));
    logDeveloper(QStringLiteral("Final Audio is ") + optionalListText(finalAudio));
    return {initialText.value_or(QStringList()), finalText.value_or(QStringList()),
            initialAudio.value_or(QStringList()), finalAudio.value_or(QStringList())};
}

}  // namespace tavrinex
