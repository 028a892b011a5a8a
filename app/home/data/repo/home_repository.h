/*
 * Declares the concrete home repository. Every HomeRepositoryBase operation is overridden, and the
 * class holds only references to a remote datasource and a scheduler, so both must outlive it.
 * Server calls report through completion callbacks rather than return values. The long
 * local-database and media operations take a Completion<bool>, and most of them also take a
 * progress listener. The local queries return their rows, optionals or flags straight to the
 * caller. Being final, the class cannot be specialised further, and callers reach it through the
 * base interface.
 */
#pragma once

#include "home/domain/repo/home_repository_base.h"
#include "platform/qt_scheduler.h"

namespace tavrinex {

// A forward declaration is enough here because the class only stores a reference. Code that calls
// the datasource's methods must include its full definition, as the local-query source does.
class HomeRemoteDatasource;

// The repository over one thread's database object: server calls and local queries go to it,
// the preferences to a new LocalSfStorage and the content operations to a new
// RemoteIsolateDatasource per call. Used on the UI thread only.
class HomeRepository final : public HomeRepositoryBase {
public:
    // The background content operations report on the UI thread through the scheduler.
    explicit HomeRepository(HomeRemoteDatasource& datasource, Scheduler& scheduler = sharedQtScheduler())
        : datasource_(datasource), scheduler_(scheduler)
    {
    }

    // The server operations below take a completion instead of returning a value, so the caller
    // learns the outcome only when the callback runs.
    void fetchForceUpdateInfo(Completion<ForceUpdateInfo> completion) override;
    void logoutUser(ResponseCompletion completion) override;
    void refreshToken(const QString& deviceToken, ResponseCompletion completion) override;
    void loginUser(const QString& password, const QString& userName, ResponseCompletion completion) override;
    void signupUser(const UserDetailsEntity& details, const QString& userName, ResponseCompletion completion) override;
    void checkUserName(const UserDetailsEntity& details, const QString& userName,
                       ResponseCompletion completion) override;
    void sendEmailForForgotPassword(const QString& userName, ResponseCompletion completion) override;
    void changePassword(const QString& newPassword, ResponseCompletion completion) override;
    void editUserOnServer(const UserDetailsEntity& details, Completion<EditProfileAPIResultModel> completion) override;
    void fetchLessonListFromServer(const QString& courseLanguage, Completion<LessonModelBaseEntity> completion) override;
    void fetchOtherMasterDataFromServer(const QString& courseLanguage,
                                        Completion<OtherMasterModelBaseEntity> completion) override;
    // Unlike the other server calls, this completion receives a bare QString rather than a typed
    // result or a response.
    void downloadMediaContent(const QString& courseLanguage, std::function<void(QString)> completion) override;
    // The page number may be left empty here, whereas fetchNotificationList and fetchComplaintList
    // always take a page number.
    void fetchCurrentLessonProgressListFromServer(const std::optional<QString>& pageNumber,
                                                  ResponseCompletion completion) override;
    void fetchLessonProgressDetailsListFromServer(const QString& progressId, ResponseCompletion completion) override;
    void saveCurrentSublessonProgressOnServer(const std::vector<UserProgressTableData>& rows,
                                              ResponseCompletion completion) override;
    // The done callback carries no result, so the caller can only learn that sending finished, not
    // whether it succeeded.
    void sendUnsentProgress(std::function<void()> done) override;
    void fetchCurrentSublessonProgressFromServer(ResponseCompletion completion) override;
    void fetchNotificationList(const QString& pageNumber, ResponseCompletion completion) override;
    void markNotificationAsReadOnServer(const QString& notificationId, ResponseCompletion completion) override;
    void fetchComplaintList(const QString& pageNumber, ResponseCompletion completion) override;
    void fetchComplaintDetails(const QString& requestId, ResponseCompletion completion) override;
    void cancelComplaint(const QString& requestId, ResponseCompletion completion) override;
    void sendComplaintData(const QString& lessonId, const QString& description, const QString& title,
                           ResponseCompletion completion) override;
    void getCertificatePath(bool master, ResponseCompletion completion) override;

    // All four operations here report success as a flag through a Completion<bool>. The first
    // three also report progress through the listener while they run.
    void wipeAllDataFromLocalDatabase(const QString& courseLanguage, ProgressListener progress,
                                      Completion<bool> completion) override;
    // The lessons entity is taken by value, so a caller can move it in. A copy shares any
    // LessonSource through its shared_ptr rather than duplicating the lessons.
    // saveOtherMasterDataInLocalDb below takes its entity by const reference instead.
    void saveLessonDataInLocalDb(const QString& courseLanguage, LessonModelBaseEntity entity,
                                 ProgressListener progress, Completion<bool> completion) override;
    void saveOtherMasterDataInLocalDb(const QString& courseLanguage, const OtherMasterModelBaseEntity& entity,
                                      ProgressListener progress, Completion<bool> completion) override;
    void extractMediaContent(const QString& extractionFolder, const QString& archivePath,
                             Completion<bool> completion) override;

    // Takes the login answer as nlohmann ordered_json, which keeps its keys in the order they
    // arrived.
    bool createSession(const nlohmann::ordered_json& loginAnswer) override;
    void changeCourseLanguage(const QString& courseLanguage) override;
    void setDubiousKeys(std::int64_t backslashKeyRow, std::int64_t deleteKeyRow) override;

    // The local queries from here on are synchronous: they return their result directly and run on
    // the calling thread, since their forwarding bodies never touch the scheduler.
    std::optional<UserTableData> fetchUserDetails(qint64 userId) override;
    QString fetchAppStartingTune(const QString& courseLanguage) override;
    // These fetches return nothing, and the repository keeps no state besides its two references,
    // so no result can be read back through this class.
    void fetchSideAudioFromDatabase(const QString& courseLanguage) override;
    void fetchSoundConfigurationTableData() override;
    void fetchCharacterObjectFromLocalDb(const QString& courseLanguage) override;
    void fetchExpectedInputTypeWithItsId(const QString& courseLanguage) override;
    void fetchFeedbackMessageAndReinforcementData(const QString& courseLanguage) override;
    void fetchDubiousKeyDataFromLocalDb(const QString& courseLanguage) override;
    void fetchEvaluationData(const QString& courseLanguage) override;
    void fetchIdleScenarioData(const QString& courseLanguage) override;
    void fetchAudioFromDatabase(const QString& courseLanguage) override;
    bool fetchListOfLessonTypeObject(const QString& courseLanguage) override;
    std::vector<OtherMasterKeyStrokesTableData> fetchKeyStrokesData(const QString& courseLanguage) override;
    std::optional<OtherMasterConfigurationTableData> fetchConfigData(const QString& courseLanguage) override;
    std::vector<LessonTableData> fetchLessonDataFromLocalDb(const QString& courseLanguage,
                                                            LessonListCategory category) override;
    std::vector<SubLessonTableData> getSubLessonsDetailsById(const QString& courseLanguage,
                                                             const QString& lessonId) override;
    std::vector<SubLessonTableData> getSubLessonsDetailsOfHelpByLessonTypeId(const QString& courseLanguage,
                                                                             const QString& lessonTypeId) override;
    std::vector<TaskTableData> getListOfTaskFromLocalDb(const QString& subLessonId) override;
    std::vector<SubTaskTableData> getListOfSubTaskFromLocalDb(const QString& taskId) override;
    std::optional<SubLessonTableData> fetchLessonProgressFromDB(const QString& lessonId) override;
    std::optional<UserProgressTableData> fetchCurrentSublessonProgressFromLocalDB() override;
    // Both saves return an int taken unchanged from the datasource, and both take the record as a
    // companion type rather than a row type.
    int saveUserProgressOnLocalDb(const UserProgressTableCompanion& record) override;
    int saveServerProgressOnLocalDb(const UserProgressTableCompanion& record) override;
    void claimLocalProgress(std::int64_t userId) override;
    std::optional<LessonTableData> getLastTestCompletedForLessonLocking(
        const std::vector<LessonTableData>& tests) override;
    TestUnlock checkLastTestCompleted(const std::vector<LessonTableData>& lessons, const QString& testLessonId,
                                      const QString& subLessonId) override;
    std::vector<OtherMasterGamesTableData> fetchGamesDetails(const QString& lessonNumber) override;
    std::vector<OtherMasterGamesDifficultyTypeTableData> fetchGameDifficultyDetails(const QString& gameId) override;
    std::vector<OtherMasterGamesLevelsTableData> fetchGameLevelData(const QString& gameId) override;
    std::vector<OtherMasterGamesLevelsStepsTableData> fetchGameLevelStepsById(const QString& levelId) override;
    std::vector<OtherMasterGamesGameInstructionTableData> fetchGameInstructionsById(const QString& gameId) override;

private:
    // Referenced, not owned: the repository never deletes it, and a reference member also deletes
    // the implicit copy assignment.
    HomeRemoteDatasource& datasource_;
    // Defaults to sharedQtScheduler(). None of the forwarding local queries use it.
    Scheduler& scheduler_;
};

}  // namespace tavrinex
