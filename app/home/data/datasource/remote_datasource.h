#pragma once

// HomeRemoteDatasource is both the local database and the server client. Other code reaches it
// only through HomeRepository and the use cases. Its operations are implemented in several
// files next to this one, one per area (remote_datasource_<area>.cpp); each area keeps its
// declarations in its own section below.

#include "core/database/sql_executor.h"
#include "core/database/tables/user_progress_table.h"
#include "core/util/http/api_response.h"
#include "core/util/http/json_document.h"
#include "core/util/http/standard_call.h"
#include "core/util/enums/enumerations.h"
#include "home/data/datasource/content_wipe_tables.h"
#include "home/data/datasource/database_migration.h"
#include "home/data/datasource/database_schema.h"
#include "home/domain/entity/edit_profile_api_result_entity.h"
#include "home/domain/entity/test_unlock_entity.h"
#include "home/domain/entity/user_details_entity.h"
#include "platform/outcome.h"

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tavrinex {

class Scheduler;
class SqliteConnection;
struct LessonBaseEntity;
struct SublessonBaseEntity;
struct TaskBaseEntity;
struct SubTaskBaseEntity;
struct CharacterBaseEntity;
struct KeystrokeBaseEntity;
struct GameBaseEntity;
struct GameInstructionBaseEntity;
struct LevelBaseEntity;
struct StepBaseEntity;
struct DubiousKeyBaseEntity;
struct RowBaseEntity;
struct DubiousInstructionTypeBaseEntity;
struct MessageCategoryBaseEntity;
struct MessageGroupBaseEntity;
struct MessageDetailBaseEntity;
struct SoundConfigurationBaseEntity;
struct ConfigurationBaseEntity;
struct IdleScenarioBaseEntity;
struct ConfigurationLessonBaseEntity;
struct FeedbackMessageBaseEntity;
struct ConfigurationGameBaseEntity;
struct ConfigurationGamePointBaseEntity;
struct EvaluationBaseEntity;
struct AccuracyBaseEntity;
struct CertificateGradeBaseEntity;
struct AccuracyGradeBaseEntity;
struct ForceUpdateModel;
namespace lesson_data_model {
class LessonModel;
}
namespace othermaster_data_model {
class OtherMasterModel;
}

class HomeRemoteDatasource {
public:
    // ---- Database object: one per thread of execution, connection opened at the first statement.
    //
    // The file is "tavrin_database_client_release_2" in the application support directory. Its
    // opening creates or upgrades the schema (see database_migration.h). When the directory
    // cannot be had, the statement fails with "something"; when a schema step fails, it fails
    // with that step's error; either way every later statement fails the same way until close().
    // When SQLite cannot open the file, the statement fails with SQLite's message and the next
    // statement tries again. The UI thread's object is never closed; a background worker uses
    // its own thread's object and calls close() when its work ends, also when the work fails.

    static constexpr int schemaVersion = databaseSchemaVersion;

    // The calling thread's object, built on first use.
    static HomeRemoteDatasource& instance();

    HomeRemoteDatasource(const HomeRemoteDatasource&) = delete;
    HomeRemoteDatasource& operator=(const HomeRemoteDatasource&) = delete;
    ~HomeRemoteDatasource();

    // This thread's connection to the database file; it opens at the first statement.
    SqlExecutor& database();

    // Closes this thread's connection and forgets a failed opening; a later statement opens the
    // file again.
    void close();

    // Runs the work inside one write transaction on this thread's connection: committed when it
    // returns, rolled back when it throws. Nested, it undoes only its own work when it throws.
    void transaction(const std::function<void()>& work);

    // One description per table of the schema: userTable(), lessonTable(), ... userProgressTable().
#define TAVRINEX_TABLE_GETTER(field, Definition) \
    TableDescription<Definition> field() { return TableDescription<Definition>(database()); }
    TAVRINEX_DATABASE_SCHEMA(TAVRINEX_TABLE_GETTER)
#undef TAVRINEX_TABLE_GETTER

    // ---- Lesson content queries. Rows come in stored order unless an order is named. Database
    // errors reach the caller.

    // The course's lessons of one category, by lesson number.
    std::vector<LessonTableData> fetchLessonDataFromLocalDb(const QString& courseLanguage,
                                                            LessonListCategory category);
    std::vector<SubLessonTableData> getSubLessonsDetailsById(const QString& courseLanguage, const QString& lessonId);
    std::vector<SubLessonTableData> getSubLessonsDetailsOfHelpById(const QString& courseLanguage,
                                                                   const QString& lessonTypeId);
    // These two read the stored course language; without one they return an empty list.
    std::vector<TaskTableData> getListOfTaskFromLocalDb(const QString& subLessonId);
    std::vector<SubTaskTableData> getListOfSubTaskFromLocalDb(const QString& taskId);
    // The game queries read the stored course language; without one they throw AppError.
    std::vector<OtherMasterGamesTableData> fetchGamesDetails(const QString& number);
    std::vector<OtherMasterGamesDifficultyTypeTableData> fetchGameDifficultyDetails(const QString& gameId);
    std::vector<OtherMasterGamesLevelsTableData> fetchGameLevelData(const QString& gameId);
    // By step number, in numeric order.
    std::vector<OtherMasterGamesLevelsStepsTableData> fetchGameLevelStepsById(const QString& levelId);
    // By instruction number, in text order ("1", "10", "2").
    std::vector<OtherMasterGamesGameInstructionTableData> fetchGameInstructionsById(const QString& gameId);
    std::vector<OtherMasterKeyStrokesTableData> fetchKeyStrokesData(const QString& courseLanguage);
    std::optional<UserTableData> fetchUserDetails(qint64 userId);
    // The course's last stored configuration row.
    std::optional<OtherMasterConfigurationTableData> fetchConfigData(const QString& courseLanguage);

    // ---- Configuration loaders: read a course's configuration into this thread's Constants.
    // Lists are replaced whole. A setting whose row is missing keeps its value, and so does a
    // numeric setting whose text is not a number (logged); the others still load. Database
    // errors reach the caller, except in fetchListOfLessonTypeObject.

    // The course's lesson types, each distinct row once; false (and the list unchanged) on error.
    bool fetchListOfLessonTypeObject(const QString& courseLanguage);
    void fetchAudioFromDatabase(const QString& courseLanguage);
    void fetchSideAudioFromDatabase(const QString& courseLanguage);
    // The start tune's file name, or the empty text.
    QString fetchAppStartingTune(const QString& courseLanguage);
    void fetchIdleScenarioData(const QString& courseLanguage);
    void fetchEvaluationData(const QString& courseLanguage);
    void fetchDubiousKeyDataFromLocalDb(const QString& courseLanguage);
    void fetchFeedbackMessageAndReinforcementData(const QString& courseLanguage);
    void fetchExpectedInputTypeWithItsId(const QString& courseLanguage);
    void fetchCharactersObjectFromLocalDatabase(const QString& courseLanguage);
    // Uses the stored course language (none matches no row).
    void fetchSoundConfigurationTableData();

    // ---- Progress store. A record's triple is its lesson_id, sublesson_id and language, matched
    // exactly; the reads ask for the stored course language lower-cased. Of rows saved within one
    // second, the one written later counts as the newer.

    // Records the start ("in_progress") or end ("completed") of a sub-lesson run, or a copy of a
    // server record (any status other than "completed" counts as "in_progress"). A triple
    // without rows takes the record as a new row. Otherwise a "completed" record completes the
    // triple's "in_progress" rows (markSublessonToCompletedFromLocalDB), and any other moves
    // their last_update_at_local, or is inserted when none is in progress. 1 when done; 0 after
    // an error, which is printed (a row already written stays).
    int fillUserProgressTable(const UserProgressTableCompanion& record);
    // The triple's "in_progress" rows become "completed" with the record's lesson_completed and
    // present times; their figures and lesson name stay. 1, or 0 after a printed error.
    int markSublessonToCompletedFromLocalDB(const UserProgressTableCompanion& record);
    // The newest row of the stored course language (the empty text when none is stored); none
    // when there is none or after a printed error. Prints the rows it reads.
    std::optional<UserProgressTableData> fetchCurrentSublessonProgressFromLocalDB();
    // The sub-lesson the lesson resumes at, in the stored course ("MR" when none is stored): the
    // first when it has no progress or its last sub-lesson was completed last, the newest row's
    // while that is in progress, else the one after the newest completed. None (logged) when the
    // lesson has no sub-lessons, the sub-lesson in progress is gone, or on any error.
    std::optional<SubLessonTableData> fetchLessonProgressFromDB(const QString& lessonId);
    // Whether the stored course language (the empty text when none) has a "completed" row of the
    // sub-lesson; prints the rows found.
    bool checkLastSubLessonCompleted(const QString& lessonId, const QString& subLessonId);
    // The passed test with the highest number, none when none is passed. A test is passed when
    // its last sub-lesson is completed; one without sub-lessons never is.
    std::optional<LessonTableData> getLastTestCompletedForLessonLocking(const std::vector<LessonTableData>& tests);

    using TestUnlock = tavrinex::TestUnlock;
    // Tests in lesson order; lastTestId is one of them, the nearest test before the lesson
    // asked about. Open when lastTest or a later test is passed; else the test to pass next
    // follows the last passed test before lastTest (the first test when none is passed). Throws
    // AppError when lastTestId is not among the tests and lastTest is not passed.
    TestUnlock getLastTestCompletedByUser(const std::vector<LessonTableData>& tests, const QString& lastTestId,
                                          const QString& lastTestLastSubLessonId);
    // ---- Content sync: the delete operations of the wipe, one per content table, each deleting
    // the rows of one course language (exact, case-sensitive) and returning how many it deleted:
    // deleteLessonTable(courseLanguage), ... (see content_wipe_tables.h).
#define TAVRINEX_DELETE_OPERATION(operation, getter, fraction) int operation(const QString& courseLanguage);
    TAVRINEX_WIPE_TABLES(TAVRINEX_DELETE_OPERATION)
#undef TAVRINEX_DELETE_OPERATION

    // The fill operations of the lesson save: each inserts one row of downloaded lesson content
    // for the course language and returns its row id. Database errors reach the caller; the
    // lesson row's failure is also printed first.
    qint64 fillDataInLessonTable(const QString& courseLanguage, const LessonBaseEntity& lesson);
    qint64 fillDataInSubLessonTable(const QString& courseLanguage, const SublessonBaseEntity& subLesson);
    // The sub-lesson's lesson type.
    qint64 fillLessonTypeTable(const QString& courseLanguage, const SublessonBaseEntity& subLesson);
    qint64 fillDataInTaskTable(const QString& courseLanguage, const TaskBaseEntity& task);
    qint64 fillDataInSubTaskTable(const QString& courseLanguage, const SubTaskBaseEntity& subTask);
    // The sub-task's character type and its expected-input type.
    qint64 fillDataInCharacterTypeTable(const QString& courseLanguage, const SubTaskBaseEntity& subTask);
    qint64 fillDataInExpectedInputTypeTable(const QString& courseLanguage, const SubTaskBaseEntity& subTask);
    // The same, for the rows made ready beforehand (lesson_rows.h): the lesson's own, and any other.
    qint64 fillDataInLessonTable(const PreparedInsert& lessonRow);
    qint64 fillLessonContentRow(const PreparedInsert& row);

    // The fill operations of the configuration save: each inserts one row of a downloaded
    // configuration record for the course language and returns its row id. Text columns take
    // the text form of the record's fields ("null" for a missing one); database errors reach the
    // caller (the configuration record's failure is also printed first).
    qint64 fillOtherMasterCharactersTable(const QString& courseLanguage, const CharacterBaseEntity& character);
    // The character's type.
    qint64 fillOtherMasterCharacterCharacterTypeTable(const QString& courseLanguage,
                                                      const CharacterBaseEntity& character);
    qint64 fillOtherMasterKeyStrokesTable(const QString& courseLanguage, const KeystrokeBaseEntity& keystroke);
    qint64 fillOtherMasterGamesTable(const QString& courseLanguage, const GameBaseEntity& game);
    // The game's difficulty type.
    qint64 fillOtherMasterGamesDifficultyTypeTable(const QString& courseLanguage, const GameBaseEntity& game);
    qint64 fillOtherMasterGamesGameInstructionTable(const QString& courseLanguage, const GameBaseEntity& game,
                                                    const GameInstructionBaseEntity& instruction);
    // The instruction's type.
    qint64 fillOtherMasterGamesGameInstructionGamesInstructionTypeTable(const QString& courseLanguage,
                                                                        const GameBaseEntity& game,
                                                                        const GameInstructionBaseEntity& instruction);
    qint64 fillOtherMasterGamesLevelsTable(const QString& courseLanguage, const GameBaseEntity& game,
                                           const LevelBaseEntity& level);
    qint64 fillOtherMasterGamesLevelsStepsTable(const QString& courseLanguage, const GameBaseEntity& game,
                                                const LevelBaseEntity& level, const StepBaseEntity& step);
    qint64 fillOtherMasterDubiousKeyTable(const QString& courseLanguage, const DubiousKeyBaseEntity& dubiousKey);
    qint64 fillOtherMasterDubiousKeyRowTable(const QString& courseLanguage, const RowBaseEntity& keyRow);
    qint64 fillOtherMasterDubiousKeyRowDubiousInstructionTypeTable(
        const QString& courseLanguage, const DubiousInstructionTypeBaseEntity& instructionType);
    qint64 fillOtherMasterMessageCategoriesTable(const QString& courseLanguage,
                                                 const MessageCategoryBaseEntity& category);
    qint64 fillOtherMasterMessageCategoriesMessageGroupsTable(const QString& courseLanguage,
                                                              const MessageGroupBaseEntity& group);
    qint64 fillOtherMasterMessageCategoriesMessageGroupsMessageDetailsTable(const QString& courseLanguage,
                                                                            const MessageDetailBaseEntity& detail);
    qint64 fillOtherMasterSoundConfigurationTable(const QString& courseLanguage,
                                                  const SoundConfigurationBaseEntity& sound);
    qint64 fillOtherMasterConfigurationTable(const QString& courseLanguage,
                                             const ConfigurationBaseEntity& configuration);
    qint64 fillOtherMasterConfigurationIdleScenarioTable(const QString& courseLanguage,
                                                         const IdleScenarioBaseEntity& idle);
    qint64 fillOtherMasterConfigurationConfigurationLessonTable(const QString& courseLanguage,
                                                                const ConfigurationLessonBaseEntity& lesson);
    qint64 fillOtherMasterConfigurationFeedbackMessageTable(const QString& courseLanguage,
                                                            const FeedbackMessageBaseEntity& feedback);
    qint64 fillOtherMasterConfigurationConfigurationGameTable(const QString& courseLanguage,
                                                              const ConfigurationGameBaseEntity& game);
    qint64 fillOtherMasterConfigurationConfigurationGameTimeTable(const QString& courseLanguage,
                                                                  const ConfigurationGamePointBaseEntity& time);
    qint64 fillOtherMasterConfigurationConfigurationGamePointTable(const QString& courseLanguage,
                                                                   const ConfigurationGamePointBaseEntity& points);
    qint64 fillOtherMasterConfigurationEvaluationTable(const QString& courseLanguage,
                                                       const EvaluationBaseEntity& evaluation);
    qint64 fillOtherMasterConfigurationEvaluationAccuracyTable(const QString& courseLanguage,
                                                               const AccuracyBaseEntity& accuracy);
    qint64 fillOtherMasterConfigurationEvaluationSpeedTable(const QString& courseLanguage,
                                                            const AccuracyBaseEntity& speed);
    qint64 fillOtherMasterConfigurationEvaluationCertificateGradeTable(
        const QString& courseLanguage, const CertificateGradeBaseEntity& certificateGrade);
    qint64 fillOtherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTable(
        const QString& courseLanguage, const AccuracyGradeBaseEntity& accuracyGrade);
    qint64 fillOtherMasterConfigurationEvaluationCertificateGradeCertificateGradeSpeedTable(
        const QString& courseLanguage, const AccuracyGradeBaseEntity& speedGrade);

    // ---- Progress store.

    // The progress rows of the stored course language (compared lower-cased), in stored order.
    // Throws AppError before any query when no course language is stored.
    std::vector<UserProgressTableData> getProgressOfCurrentUser();
    // Deletes the progress rows of every language; returns how many there were. The unsent
    // progress stays: it is still the departing learner's.
    int deleteAllProgressAfterLogout();
    // The progress table becomes this user's: the rows another user left (a logout that could not
    // reach the server keeps them) are deleted first, unsent records of no known learner become
    // the previous owner's, and the user's own unsent sub-lessons missing from the table are
    // stored again.
    void claimProgressFor(std::int64_t userId);

    // ---- Unsent progress. Every record saveCurrentSublessonProgressOnServer uploads is kept with
    // the JSON object sent for it and the signed-in learner, from before the request until the
    // server answers it with status 200, so an upload that failed or never ended is sent again,
    // byte for byte, for that learner only: after the next save the server takes, at start, and
    // before the server's progress replaces the device's. A record the server refuses for good
    // (400, 409, 413, 422; alone: a refused batch is split) is set aside with a log line. A
    // sub-lesson with the signed-in learner's unsent progress (lesson, sub-lesson and language,
    // the language in any case) keeps its local rows against the server's. UI thread only.

    // Sends the signed-in learner's unsent records (and those of no known learner), oldest
    // first, one request per course they were sent for (records whose upload is still under way
    // wait for it); the server's acknowledged ones are forgotten, the others kept. `done` runs
    // once on the UI thread, also when nothing was to be sent.
    void sendUnsentProgress(std::function<void()> done);
    // Deletes the progress rows of every language but those of sub-lessons with unsent progress;
    // returns how many it deleted. Database errors reach the caller.
    int deleteProgressExceptUnsent();
    // Stores a record copied from the server as fillUserProgressTable does, unless its sub-lesson
    // has unsent progress; 1 when stored, 0 when left out or after a printed error.
    int storeServerProgress(const UserProgressTableCompanion& record);

    // ---- Session and account calls.
    // Each sends one request through the shared client and completes once on the UI thread with
    // the call's APIResponse, or with the error the call raises (a status-200 answer that lacks
    // the member the call reads).

    using ResponseCompletion = std::function<void(Outcome<APIResponse>)>;

    // Stores the answer's data.token as the access token and empties the device token.
    void loginUser(const QString& password, const QString& userName, ResponseCompletion completion);
    // Sends the learner's unsent progress and uploads the course's progress first; deletes all
    // local progress rows (not the unsent records) once the server agrees.
    void logoutUser(ResponseCompletion completion);
    // Yields the answer's "data" (the new access token); stores nothing.
    void refreshToken(const QString& deviceToken, ResponseCompletion completion);
    void sendEmailForForgotPassword(const QString& userName, ResponseCompletion completion);
    // Yields the FinalUserDetailsModel of data.user.
    void signupUser(const UserDetailsEntity& details, const QString& userName, ResponseCompletion completion);
    // Yields data.suggestions, or "data" itself when there are none.
    void checkUserName(const UserDetailsEntity& details, const QString& userName, ResponseCompletion completion);
    void changePassword(const QString& password, ResponseCompletion completion);
    // Never an APIResponse: a result with the user's id or the error text to show. Rewrites the
    // stored user object on success.
    void editUserOnServer(const UserDetailsEntity& details,
                          std::function<void(Outcome<EditProfileAPIResultModel>)> completion);

    // ---- Content and version calls.
    // The first three raise "Something went wrong, please try again" for status 201 to 299 or
    // an empty answer; the client's own failures and decoding errors reach the completion
    // unchanged.

    // This platform's entry of the version check, sent without the session.
    void fetchWindowsUpdateForceInfo(std::function<void(Outcome<ForceUpdateModel>)> completion);
    // The lessons and the configuration document of a course language. The lessons document is
    // checked and decoded on a worker of its own, whose result comes back through the scheduler.
    void fetchLessonListFromServer(const QString& courseLanguage, Scheduler& scheduler,
                                   std::function<void(Outcome<lesson_data_model::LessonModel>)> completion);
    void fetchOtherMasterDataFromServer(const QString& courseLanguage,
                                        std::function<void(Outcome<othermaster_data_model::OtherMasterModel>)> completion);
    // The address of the course's audio content archive; the empty text for every failure.
    void downloadMediaContent(const QString& courseLanguage, std::function<void(QString)> completion);

    // ---- Progress, notification, support-request and certificate calls.
    // Ids and page numbers go into the address percent-encoded.

    // Kept as unsent progress until the server acknowledges it (see above); uploaded once the
    // saves before it have had their answers; once it is acknowledged, the other unsent records
    // are sent before the completion runs.
    void saveCurrentSublessonProgressOnServer(const std::vector<UserProgressTableData>& rows,
                                              ResponseCompletion completion);
    // Without a page number the unsent progress is sent first, then the whole list is asked for,
    // and once its page has decoded the local progress is deleted but for the sub-lessons whose
    // progress is still unsent, so the server's list can replace the rest.
    void fetchUserLessonProgressList(const std::optional<QString>& pageNumber, ResponseCompletion completion);
    void fetchLessonProgressAttemptsListFromServer(const QString& id, ResponseCompletion completion);
    // Yields a std::vector<UserProgressModel>.
    void fetchCurrentSublessonProgressFromServer(ResponseCompletion completion);
    void fetchNotificationList(const QString& pageNumber, ResponseCompletion completion);
    void markAsReadNotificationOnServer(const QString& id, ResponseCompletion completion);
    void fetchComplaintList(const QString& pageNumber, ResponseCompletion completion);
    void postComplaintData(const QString& lessonId, const QString& description, const QString& title,
                           ResponseCompletion completion);
    // Yields the ContactDovrelDetailsModel of data.complaint.
    void fetchComplaintDetails(const QString& id, ResponseCompletion completion);
    void cancelComplaint(const QString& id, ResponseCompletion completion);
    void getCertificateUrl(bool master, ResponseCompletion completion);

private:
    HomeRemoteDatasource();

    // The objects the upload sends for the rows, in their order.
    static JsonValue progressObjectsOf(const std::vector<UserProgressTableData>& rows);
    // The upload itself, with the course as its "Locale" (none: no header).
    void postProgressObjects(const JsonValue& objects, const std::optional<QString>& locale,
                             StatusSeeingCompletion completion);

    struct UnsentBatch;
    // The object first sent for the record (rebuilt from its columns when an older program kept it).
    static JsonValue sentObjectOf(const UnsentProgressTableData& record);
    // The learner's unsent records, and those of no known learner, not refused, oldest first.
    std::vector<UnsentProgressTableData> unsentProgressOf(std::optional<std::int64_t> learner);
    // Uploads unsent records; forgets them once the server acknowledges them, sets aside what
    // it refuses for good.
    void postUnsentBatch(const UnsentBatch& batch, ResponseCompletion completion);
    void forgetUnsent(const std::vector<qint64>& acknowledged);
    void settleRefusedBatch(const UnsentBatch& batch, int status, std::function<void()> done);
    // Uploads the batches from `next` on, one after the other, then runs `done`.
    void sendUnsentBatches(std::shared_ptr<const std::vector<UnsentBatch>> batches, std::size_t next,
                           std::function<void()> done);
    void restoreUnsentProgressOf(std::int64_t learner);
    // Runs a new save's upload once the saves before it have had their answers, so the server
    // takes the learner's saves in the order made; `upload` calls what it is given when answered.
    void uploadSaveInTurn(std::function<void(std::function<void()> answered)> upload);
    void startNextSaveUpload();

    // The unsent records whose upload is under way or waits its turn.
    std::set<qint64> unsentInFlight_;
    std::deque<std::function<void(std::function<void()>)>> savesWaiting_;
    bool saveUploading_ = false;

    class LazyConnection;
    std::unique_ptr<LazyConnection> connection_;
};

}  // namespace tavrinex
