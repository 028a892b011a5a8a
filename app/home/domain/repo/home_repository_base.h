/*
 * Declares the one interface the home feature's use cases reach, grouped into server calls,
 * content operations that also report progress, preference writes, and local queries and loaders.
 * Most use case classes bind one member function here through RepositoryUsecase and copy its
 * parameter and return types, so changing a signature here changes the matching use case's call as
 * well. Server calls answer with an Outcome that holds either the raw APIResponse or a typed
 * entity. Local queries return their rows as optional or vector values.
 */
#pragma once

#include "core/database/tables/configuration_tables.h"
#include "core/database/tables/lesson_table.h"
#include "core/database/tables/sub_lesson_table.h"
#include "core/database/tables/sub_task_table.h"
#include "core/database/tables/task_table.h"
#include "core/database/tables/user_progress_table.h"
#include "core/database/tables/user_table.h"
#include "core/util/http/api_response.h"
#include "core/util/enums/enumerations.h"
#include "home/domain/entity/edit_profile_api_result_entity.h"
#include "home/domain/entity/lesson_model_base_entity.h"
#include "home/domain/entity/other_master_model_base_entity.h"
#include "home/domain/entity/test_unlock_entity.h"
#include "home/domain/entity/user_details_entity.h"
#include "platform/outcome.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tavrinex {

// Only declared here: a pure virtual declaration that names Completion<ForceUpdateInfo> needs no
// complete type, but code that builds or reads the result does.
struct ForceUpdateInfo;

// Everything the screens ask of the server, the local database and the preferences, one
// operation each. Results and errors are those of the operation it reaches: the local queries
// answer at once and throw, the server calls complete once on the UI thread.
class HomeRepositoryBase {
public:
    using ResponseCompletion = std::function<void(Outcome<APIResponse>)>;
    // A completion for calls that give back a typed result instead of the raw APIResponse, such as
    // the lesson list or the edit-profile result.
    template <typename T>
    using Completion = std::function<void(Outcome<T>)>;
    // Hears a content operation's progress on the UI thread: the fraction done, rising to 1.0.
    using ProgressListener = std::function<void(double fraction)>;

    virtual ~HomeRepositoryBase() = default;

    // ---- Server calls.
    virtual void fetchForceUpdateInfo(Completion<ForceUpdateInfo> completion) = 0;
    virtual void logoutUser(ResponseCompletion completion) = 0;
    virtual void refreshToken(const QString& deviceToken, ResponseCompletion completion) = 0;
    // The password comes before the user name, and both are QString, so swapped arguments still
    // compile.
    virtual void loginUser(const QString& password, const QString& userName, ResponseCompletion completion) = 0;
    // UserDetailsEntity has no user-name field, so the name travels as an argument of its own.
    virtual void signupUser(const UserDetailsEntity& details, const QString& userName,
                            ResponseCompletion completion) = 0;
    // Takes the whole details record as well as the name to check, in the same order as
    // signupUser.
    virtual void checkUserName(const UserDetailsEntity& details, const QString& userName,
                               ResponseCompletion completion) = 0;
    virtual void sendEmailForForgotPassword(const QString& userName, ResponseCompletion completion) = 0;
    virtual void changePassword(const QString& newPassword, ResponseCompletion completion) = 0;
    // Unlike the other account calls, answers with a parsed EditProfileAPIResultModel rather than
    // the raw response.
    virtual void editUserOnServer(const UserDetailsEntity& details, Completion<EditProfileAPIResultModel> completion) = 0;
    // Both course downloads are chosen by course language and answer with parsed entities, with
    // the lesson list and the configuration document fetched by separate calls.
    virtual void fetchLessonListFromServer(const QString& courseLanguage,
                                           Completion<LessonModelBaseEntity> completion) = 0;
    virtual void fetchOtherMasterDataFromServer(const QString& courseLanguage,
                                                Completion<OtherMasterModelBaseEntity> completion) = 0;
    // The archive address; the empty text on failure.
    virtual void downloadMediaContent(const QString& courseLanguage, std::function<void(QString)> completion) = 0;
    // The page number is optional here, while the notification and complaint lists require one.
    virtual void fetchCurrentLessonProgressListFromServer(const std::optional<QString>& pageNumber,
                                                          ResponseCompletion completion) = 0;
    virtual void fetchLessonProgressDetailsListFromServer(const QString& progressId, ResponseCompletion completion) = 0;
    virtual void saveCurrentSublessonProgressOnServer(const std::vector<UserProgressTableData>& rows,
                                                      ResponseCompletion completion) = 0;
    // The signed-in learner's progress the server has not acknowledged; `done` runs once after.
    virtual void sendUnsentProgress(std::function<void()> done) = 0;
    virtual void fetchCurrentSublessonProgressFromServer(ResponseCompletion completion) = 0;
    virtual void fetchNotificationList(const QString& pageNumber, ResponseCompletion completion) = 0;
    virtual void markNotificationAsReadOnServer(const QString& notificationId, ResponseCompletion completion) = 0;
    virtual void fetchComplaintList(const QString& pageNumber, ResponseCompletion completion) = 0;
    virtual void fetchComplaintDetails(const QString& requestId, ResponseCompletion completion) = 0;
    virtual void cancelComplaint(const QString& requestId, ResponseCompletion completion) = 0;
    // Takes three QString arguments in the order lesson id, description, title, so swapping
    // description and title still compiles.
    virtual void sendComplaintData(const QString& lessonId, const QString& description, const QString& title,
                                   ResponseCompletion completion) = 0;
    virtual void getCertificatePath(bool master, ResponseCompletion completion) = 0;

    // ---- Content operations, each in a background worker of its own.
    virtual void wipeAllDataFromLocalDatabase(const QString& courseLanguage, ProgressListener progress,
                                              Completion<bool> completion) = 0;
    // Takes the lesson entity by value, so a caller can move a large download in and the operation
    // keeps its own copy.
    virtual void saveLessonDataInLocalDb(const QString& courseLanguage, LessonModelBaseEntity entity,
                                         ProgressListener progress, Completion<bool> completion) = 0;
    // Takes the configuration by const reference, unlike saveLessonDataInLocalDb, so the
    // referenced object is only guaranteed to exist while the call runs.
    virtual void saveOtherMasterDataInLocalDb(const QString& courseLanguage, const OtherMasterModelBaseEntity& entity,
                                              ProgressListener progress, Completion<bool> completion) = 0;
    // Has no progress listener, so archive extraction reports only its final bool.
    virtual void extractMediaContent(const QString& extractionFolder, const QString& archivePath,
                                     Completion<bool> completion) = 0;

    // ---- Preferences.
    virtual bool createSession(const nlohmann::ordered_json& loginAnswer) = 0;
    virtual void changeCourseLanguage(const QString& courseLanguage) = 0;
    // Both keys are int64 row ids with the backslash key first, and because the types match a swap
    // still compiles.
    virtual void setDubiousKeys(std::int64_t backslashKeyRow, std::int64_t deleteKeyRow) = 0;

    // ---- Local queries and configuration loaders.
    virtual std::optional<UserTableData> fetchUserDetails(qint64 userId) = 0;
    virtual QString fetchAppStartingTune(const QString& courseLanguage) = 0;
    // This loader and the ones below it down to fetchAudioFromDatabase return nothing: the
    // configuration use cases describe them as filling this thread's lesson session state.
    virtual void fetchSideAudioFromDatabase(const QString& courseLanguage) = 0;
    virtual void fetchSoundConfigurationTableData() = 0;
    virtual void fetchCharacterObjectFromLocalDb(const QString& courseLanguage) = 0;
    virtual void fetchExpectedInputTypeWithItsId(const QString& courseLanguage) = 0;
    virtual void fetchFeedbackMessageAndReinforcementData(const QString& courseLanguage) = 0;
    virtual void fetchDubiousKeyDataFromLocalDb(const QString& courseLanguage) = 0;
    virtual void fetchEvaluationData(const QString& courseLanguage) = 0;
    virtual void fetchIdleScenarioData(const QString& courseLanguage) = 0;
    virtual void fetchAudioFromDatabase(const QString& courseLanguage) = 0;
    virtual bool fetchListOfLessonTypeObject(const QString& courseLanguage) = 0;
    virtual std::vector<OtherMasterKeyStrokesTableData> fetchKeyStrokesData(const QString& courseLanguage) = 0;
    virtual std::optional<OtherMasterConfigurationTableData> fetchConfigData(const QString& courseLanguage) = 0;
    // The category picks which list of lessons is returned for that course language.
    virtual std::vector<LessonTableData> fetchLessonDataFromLocalDb(const QString& courseLanguage,
                                                                    LessonListCategory category) = 0;
    virtual std::vector<SubLessonTableData> getSubLessonsDetailsById(const QString& courseLanguage,
                                                                     const QString& lessonId) = 0;
    // Help sub-lessons are looked up by lesson type id instead of by lesson id.
    virtual std::vector<SubLessonTableData> getSubLessonsDetailsOfHelpByLessonTypeId(const QString& courseLanguage,
                                                                                     const QString& lessonTypeId) = 0;
    virtual std::vector<TaskTableData> getListOfTaskFromLocalDb(const QString& subLessonId) = 0;
    virtual std::vector<SubTaskTableData> getListOfSubTaskFromLocalDb(const QString& taskId) = 0;
    // Despite the progress wording, the row it returns is a SubLessonTableData for the lesson id.
    virtual std::optional<SubLessonTableData> fetchLessonProgressFromDB(const QString& lessonId) = 0;
    virtual std::optional<UserProgressTableData> fetchCurrentSublessonProgressFromLocalDB() = 0;
    virtual int saveUserProgressOnLocalDb(const UserProgressTableCompanion& record) = 0;
    // A record copied from the server; left out where the device's progress is still unsent.
    virtual int saveServerProgressOnLocalDb(const UserProgressTableCompanion& record) = 0;
    // According to the progress-store use case, this deletes progress that a user other than this
    // one left behind.
    virtual void claimLocalProgress(std::int64_t userId) = 0;
    virtual std::optional<LessonTableData> getLastTestCompletedForLessonLocking(
        const std::vector<LessonTableData>& tests) = 0;
    virtual TestUnlock checkLastTestCompleted(const std::vector<LessonTableData>& lessons, const QString& testLessonId,
                                              const QString& subLessonId) = 0;
    // Keyed by a number passed as text, and the lesson-flow queries pass a game number here.
    virtual std::vector<OtherMasterGamesTableData> fetchGamesDetails(const QString& lessonNumber) = 0;
    // Difficulty types, levels and instructions are keyed by game id, while level steps are keyed
    // by level id.
    virtual std::vector<OtherMasterGamesDifficultyTypeTableData> fetchGameDifficultyDetails(const QString& gameId) = 0;
    virtual std::vector<OtherMasterGamesLevelsTableData> fetchGameLevelData(const QString& gameId) = 0;
    virtual std::vector<OtherMasterGamesLevelsStepsTableData> fetchGameLevelStepsById(const QString& levelId) = 0;
    virtual std::vector<OtherMasterGamesGameInstructionTableData> fetchGameInstructionsById(const QString& gameId) = 0;
};

}  // namespace tavrinex
