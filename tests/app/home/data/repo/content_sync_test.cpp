// The whole content chain of a course against the fake server's sample course, through the use
// cases, as the lesson list runs it: download the lessons, wipe, save them, download and save
// the configuration, ask for the archive address, download and extract the archive; then the
// loaders read the course into the lesson session state.
#include "core/util/session/constant.h"
#include "core/util/content/content_file.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/repo/home_repository.h"
#include "home/domain/usecase/configuration_loader_usecases.h"
#include "home/domain/usecase/content_call_usecases.h"
#include "home/domain/usecase/content_sync_usecases.h"
#include "platform/app_directories.h"
#include "support/database_test.h"
#include "support/event_loop_wait.h"
#include "support/qstring_printer.h"
#include "support/server_call.h"
#include "support/test_server.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gmock/gmock.h>

#include <map>

namespace tavrinex {
namespace {

// The course code used for the stored language, for every use case call and for the archive name,
// which becomes "Tavrin-Data(HI).zip".
const QString course = QStringLiteral("HI");

// The file at the address, as the lesson list's download stores it.
bool download(const QString& address, const QString& path)
{
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(address)));
    // waitUntil polls until the reply has finished; a timeout or a network error both make the
    // download count as failed.
    if (!testing::waitUntil([&] { return reply->isFinished(); }) || reply->error() != QNetworkReply::NoError)
        return false;
    // The parent folder is created first, because QFile::open does not create missing folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // An empty body writes zero bytes and so counts as a failed download.
    return file.open(QIODevice::WriteOnly) && file.write(reply->readAll()) > 0;
}

template <typename T>
T awaitValue(const std::function<void(HomeRepositoryBase::Completion<T>)>& start)
{
    // Waits for the use case's completion and returns the value it delivered.
    return testing::awaitCall<T>(start).value();
}

class ContentSyncTest : public testing::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The server is shared by all tests, so it is reset here to drop anything queued or
        // recorded by an earlier test.
        server.reset();
        // The course language is stored before the chain runs, in the same preference storage the
        // application uses.
        LocalSfStorage().changeCourseLanguage(course);
    }

    // Runs the chain once; fails the test at the first step that does not succeed.
    void sync()
    {
        // The lessons are kept in a member because the save step and the row-count checks both
        // need them.
        lessons = awaitValue<LessonModelBaseEntity>(
            [&](auto done) { FetchLessonDataFromServerUsecase(repository).call(course, done); });
        // The wipe runs before the save; a second sync depends on this order to replace the course
        // instead of adding a second copy.
        ASSERT_TRUE(awaitValue<bool>([&](auto done) { WipeOldDataUsecase(repository).call(course, {}, done); }));
        ASSERT_TRUE(awaitValue<bool>(
            [&](auto done) { SaveLessonDataUsecase(repository).call(course, lessons, {}, done); }));
        configuration = awaitValue<OtherMasterModelBaseEntity>(
            [&](auto done) { FetchOtherMasterDataUsecase(repository).call(course, done); });
        ASSERT_TRUE(awaitValue<bool>(
            [&](auto done) { SaveOtherMasterDataUsecase(repository).call(course, configuration, {}, done); }));

        // This use case reports through a text callback and not through a Completion, so the test
        // waits until any text arrives and treats an empty one as failure.
        std::optional<QString> address;
        DownloadMediaContentUsecase(repository).call(course, [&](QString text) { address = text; });
        ASSERT_TRUE(testing::waitUntil([&] { return address.has_value(); }));
        ASSERT_FALSE(address->isEmpty());
        const QString support = AppDirectories::applicationSupport();
        // The archive is stored under the support folder, in Tavrin/HI, with the course code in
        // its file name.
        const QString archive = folderPath({support, "Tavrin", course}) + "Tavrin-Data(" + course + ").zip";
        ASSERT_TRUE(download(*address, toFileSystemPath(archive)));
        const QString contentFolder = folderPath(QStringList{support} + courseDataFolders(course));
        // The archive is extracted into the course's content folder, whose parts come from
        // courseDataFolders.
        ASSERT_TRUE(awaitValue<bool>([&](auto done) {
            ExtractMediaUsecase(repository).call(toFileSystemPath(contentFolder), toFileSystemPath(archive), done);
        }));
    }

    // Rows of the course in each table the sync writes (not the learner's nor the progress tables).
    std::map<std::string, qint64> rowCounts()
    {
        std::map<std::string, qint64> counts;
// The schema macro expands this once per table and passes the table's definition. The COUNT(*)
// result is read out of the row's value variant as a qint64.
#define TAVRINEX_COUNT_ROWS(field, Definition)                                                        \
    counts[Definition::sqlName] = std::get<qint64>(                                                    \
        database()                                                                                     \
            .database()                                                                                \
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM \"%1\"").arg(Definition::sqlName), {})   \
            .at(0)                                                                                     \
            .value("n"));
        // The counts cover every table in the schema, so a table added to the schema is counted
        // here without any change to this test.
        TAVRINEX_DATABASE_SCHEMA(TAVRINEX_COUNT_ROWS)
#undef TAVRINEX_COUNT_ROWS
        counts.erase("user_table");
        counts.erase("user_progress_table");
        counts.erase("unsent_progress_table");
        // These three tables hold the learner and the progress records, which the sync does not
        // write, so they are left out of the comparison.
        return counts;
    }

    fake::FakeServer& server = testing::sharedTestServer();
    // The repository works over the test database that DatabaseTest sets up.
    HomeRepository repository{database()};
    LessonModelBaseEntity lessons;
    OtherMasterModelBaseEntity configuration;
};

// Sums the sizes of one child list across all parents through a pointer to member. For example,
// two tasks with 3 and 2 sub-tasks give 5.
template <typename Parent, typename Children>
std::size_t countAll(const std::vector<Parent>& parents, Children Parent::*children)
{
    std::size_t count = 0;
    for (const Parent& parent : parents)
        count += (parent.*children).size();
    return count;
}

TEST_F(ContentSyncTest, StoresTheSampleCourseAndItsAudioAndTheLoadersReadIt)
{
    // ASSERT inside sync() returns only from sync(), so the test must stop here itself when sync()
    // failed.
    ASSERT_NO_FATAL_FAILURE(sync());

    // The decoded lessons are flattened into sub-lessons, then tasks, so each level can be
    // compared with the row count of its table.
    std::vector<SublessonBaseEntity> subLessons;
    std::vector<LessonBaseEntity> fetched;
    lessons.forEachLesson([&](LessonBaseEntity lesson) { fetched.push_back(std::move(lesson)); });
    for (const LessonBaseEntity& lesson : fetched)
        subLessons.insert(subLessons.end(), lesson.subLessons.begin(), lesson.subLessons.end());
    std::vector<TaskBaseEntity> tasks;
    for (const SublessonBaseEntity& subLesson : subLessons)
        tasks.insert(tasks.end(), subLesson.tasks.begin(), subLesson.tasks.end());
    std::vector<LevelBaseEntity> levels;
    for (const GameBaseEntity& game : configuration.games)
        levels.insert(levels.end(), game.levels.begin(), game.levels.end());
    const auto counts = rowCounts();
    // Each table must hold exactly one row per decoded record of its kind, so nothing is dropped
    // and nothing is duplicated on save.
    EXPECT_EQ(counts.at("lesson_table"), qint64(fetched.size()));
    EXPECT_EQ(counts.at("sub_lesson_table"), qint64(subLessons.size()));
    EXPECT_EQ(counts.at("task_table"), qint64(tasks.size()));
    EXPECT_EQ(counts.at("sub_task_table"), qint64(countAll(tasks, &TaskBaseEntity::subTasks)));
    EXPECT_EQ(counts.at("other_master_characters_table"), qint64(configuration.characters.size()));
    EXPECT_EQ(counts.at("other_master_key_strokes_table"), qint64(configuration.keystrokes.size()));
    EXPECT_EQ(counts.at("other_master_games_levels_steps_table"), qint64(countAll(levels, &LevelBaseEntity::steps)));
    EXPECT_EQ(counts.at("other_master_dubious_key_row_table"),
              qint64(countAll(configuration.dubiousKey, &DubiousKeyBaseEntity::rows)));
    EXPECT_EQ(counts.at("other_master_sound_configuration_table"), qint64(configuration.soundConfigurations.size()));
    // The certificate grade speed is a single object inside the configuration, so its table holds
    // one row.
    EXPECT_EQ(counts.at("other_master_configuration_evaluation_certificate_grade_certificate_grade_speed_table"), 1);

    // The loaders run in this order and fill the session state in Constants. Only the lesson-type
    // loader returns a result that can be checked.
    for (const auto& load : std::initializer_list<std::function<void()>>{
             [&] { EXPECT_TRUE(FetchListOfLessonTypeObjectUsecase(repository).call(course)); },
             [&] { FetchAudioFromDatabaseUsecase(repository).call(course); },
             [&] { FetchSideAudioUsecase(repository).call(course); },
             [&] { FetchIdleScenarioDataUsecase(repository).call(course); },
             [&] { FetchEvaluationDataUsecase(repository).call(course); },
             [&] { FetchDubiousKeyDataUsecase(repository).call(course); },
             [&] { FetchFeedbackMsgAndReinforcementDataUsecase(repository).call(course); },
             [&] { FetchExpectedInputTypeUsecase(repository).call(course); },
             [&] { FetchCharactersObjectsFromDatabaseUsecase(repository).call(course); },
             [&] { FetchSoundConfigurationTableDataUsecase(repository).call(); }})
        load();
    // The loaded character and sound tables must hold as many entries as the downloaded
    // configuration listed.
    EXPECT_EQ(std::vector<OtherMasterCharactersTableData>(Constants::otherMasterCharactersTableData).size(),
              configuration.characters.size());
    EXPECT_EQ(std::vector<OtherMasterSoundConfigurationTableData>(Constants::otherMasterSoundConfigurationTableData)
                  .size(),
              configuration.soundConfigurations.size());
    EXPECT_FALSE(std::vector<LessonTypeTableData>(Constants::listOfLessonType).empty());
    EXPECT_FALSE(QString(Constants::subLessonStartSoundFile).isEmpty());

    // The recordings the course names are where the content paths look for them.
    const QString sideAudio = Constants::getSideAudioFilePath();
    // The side-audio folder must sit inside the extracted content folder, written with Windows
    // path separators.
    EXPECT_THAT(sideAudio.toStdString(), ::testing::HasSubstr(R"(\Tavrin\TavrinContent\(HI)\Tavrin-Data(HI)\)"));
    const QString tune = FetchAppStartingTuneUsecase(repository).call(course);
    ASSERT_FALSE(tune.isEmpty());
    // The starting tune named by the database must exist among the extracted files under the
    // side-audio folder.
    EXPECT_TRUE(readContentFile(sideAudio, tune).has_value()) << sideAudio.toStdString() << tune.toStdString();
    const OtherMasterCharactersTableData firstCharacter = Constants::otherMasterCharactersTableData.front();
    // The first character's translated recording must likewise be found under the character audio
    // folder.
    EXPECT_TRUE(readContentFile(Constants::getCharacterAudioFilePath(), firstCharacter.translatedAudio).has_value());
}

TEST_F(ContentSyncTest, ASecondSyncLeavesOneCopyOfEveryRow)
{
    ASSERT_NO_FATAL_FAILURE(sync());
    const auto first = rowCounts();
    ASSERT_NO_FATAL_FAILURE(sync());

    // The second sync wipes and saves again, so every table must hold exactly as many rows as
    // after the first sync.
    EXPECT_EQ(rowCounts(), first);
    // Reinforcements go to the preferences; every other table holds the course.
    for (const auto& [table, count] : first)
        EXPECT_EQ(count > 0, !table.starts_with("reinforcement")) << table;
}

}  // namespace
}  // namespace tavrinex
