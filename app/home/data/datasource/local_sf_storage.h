#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace tavrinex {

// The four reinforcement lists of one course language.
struct ReinforcementLists {
    QStringList initialText;
    QStringList finalText;
    QStringList initialAudio;
    QStringList finalAudio;

    bool operator==(const ReinforcementLists&) const = default;
};

// The preferences: who is signed in, the session's secrets, the course language, the display
// theme, the dubious-key rows and the reinforcement lists. Create one wherever needed; all
// instances share the process-wide stores, and every call is safe from a background worker.
// The user's PIN and the access token rest in the protected store, never in the preferences;
// the PIN is never read back.
class LocalSfStorage {
public:
    bool isUserSessionLive() const;
    std::optional<std::int64_t> fetchCurrentActiveUserId() const;
    // Stores `data.user` of the login answer and its integer `id`; throws AppError when the id
    // is missing or not an integer (the user object is written by then).
    bool createUserSession(const nlohmann::ordered_json& loginAnswer);
    void updateUserData(const nlohmann::ordered_json& editProfileAnswer);
    // The user object as JSON text, without its "pin", which no screen needs; none when nobody
    // is stored.
    std::optional<QString> getUserObject() const;
    bool terminateUserSession();

    std::optional<QString> getAccessToken() const;
    void setAccessToken(const QString& token);
    void setFcmToken(const QString& token);

    std::optional<QString> getCurrentCourseLanguage() const;
    void changeCourseLanguage(const QString& courseLanguage);

    // Whether a course's content (lessons, configuration, recordings) is stored whole: false
    // from the moment a download or import begins to replace it until all of it is stored, true
    // after; none for a course never replaced since this was first recorded.
    std::optional<bool> isCourseContentComplete(const QString& courseLanguage) const;
    void setCourseContentComplete(const QString& courseLanguage, bool complete);
    // A course that was stored whole and is being fetched again, once its new lessons and
    // configuration are stored: only its recordings are still being replaced, and those of its
    // last arrival are on disk, so it can be used as it is. Not complete.
    bool isCourseContentRefreshing(const QString& courseLanguage) const;
    void setCourseContentRefreshing(const QString& courseLanguage);

    // The user whose progress the local progress table holds; a logout that could not reach the
    // server leaves it there, so the next learner's list must know whose rows they are.
    std::optional<std::int64_t> getProgressOwnerUserId() const;
    void setProgressOwnerUserId(std::int64_t userId);

    std::optional<double> getFontSize() const;
    void setFontSize(double size);
    std::optional<QString> getForegroundColor() const;
    void setForegroundColor(const QString& colorName);
    std::optional<QString> getBackgroundColor() const;
    void setBackgroundColor(const QString& colorName);
    void setThemeIfEmpty();

    std::optional<std::int64_t> getDeleteKeyRowPosition() const;
    std::optional<std::int64_t> getBackSlashKeyRowPosition() const;
    void setDubiousKeys(std::int64_t backslashKeyRow, std::int64_t deleteKeyRow);

    void saveReinforcementData(const QString& courseLanguage, const ReinforcementLists& lists);
    // Absent lists read as empty; logs the four stored values.
    ReinforcementLists loadReinforcementData(const QString& courseLanguage) const;

private:
    void storeUserObject(const nlohmann::ordered_json& user);
};

}  // namespace tavrinex
