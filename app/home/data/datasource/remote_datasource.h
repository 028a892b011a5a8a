#pragma once

// HomeRemoteDatasource is both the local database and the server client. Other code reaches it
// only through HomeRepository and the use cases. Its operations are implemented in several
// files next to this one, one per area (remote_datasource_<area>.cpp); each area keeps its
// declarations in its own section below.

#include "core/database/sql_executor.h"
#include "core/util/enumerations.h"
#include "home/data/datasource/database_migration.h"
#include "home/data/datasource/database_schema.h"
#include "platform/outcome.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavrinex {

class SqliteConnection;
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

    // ---- Progress store.

    // ---- Session and account calls.

    // ---- Content and version calls.
    // The first three raise "Something went wrong, please try again" for status 201 to 299 or
    // an empty answer; the client's own failures and decoding errors reach the completion
    // unchanged.

    // This platform's entry of the version check, sent without the session.
    void fetchWindowsUpdateForceInfo(std::function<void(Outcome<ForceUpdateModel>)> completion);
    // The lessons and the configuration document of a course language.
    void fetchLessonListFromServer(const QString& courseLanguage,
                                   std::function<void(Outcome<lesson_data_model::LessonModel>)> completion);
    void fetchOtherMasterDataFromServer(const QString& courseLanguage,
                                        std::function<void(Outcome<othermaster_data_model::OtherMasterModel>)> completion);
    // The address of the course's audio content archive; the empty text for every failure.
    void downloadMediaContent(const QString& courseLanguage, std::function<void(QString)> completion);

    // ---- Progress, notification, support-request and certificate calls.

private:
    HomeRemoteDatasource();

    class LazyConnection;
    std::unique_ptr<LazyConnection> connection_;
};

}  // namespace tavrinex
