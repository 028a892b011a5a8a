// The lesson list's content pipeline against the fake server's sample course, a real database
// file and the real archive download, on virtual time.
#include "content_sync_fixture.h"

#include "platform/preferences_store.h"
#include "platform/stalled_transfer_limit.h"
#include "support/log_capture.h"
#include "support/stalling_server.h"
#include "support/storage_failure.h"
#include "support/table_rows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sqlite3.h>

namespace tavrinex {
namespace {

// While it lives, no database connection opened can grow its file: a disk without room.
class FullDisk {
public:
    // `sqlite3_auto_extension` makes `noRoom` run on every connection opened in the process from
    // now on; the destructor removes it so later tests get normal connections.
    FullDisk() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&noRoom)); }
    ~FullDisk() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&noRoom)); }
    // Copies are refused because each destructor cancels the same registration, so one copy's end
    // would lift the full disk for the other.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    // Signature of an SQLite extension entry point; returning `SQLITE_OK` lets the connection open
    // with the page limit in force.
    static int noRoom(sqlite3* connection, char**, const sqlite3_api_routines*)
    {
        // A limit below the file's size stops at that size.
        sqlite3_exec(connection, "PRAGMA max_page_count = 1;", nullptr, nullptr, nullptr);
        return SQLITE_OK;
    }
};

using testing::course;

// The shared fixture unchanged, named for this suite.
class LessonListContentSyncTest : public testing::ContentSyncTest {};

// The stages of a whole online sync in order; "empty" is the record published with nothing started
// between the stored lessons and the media part. Failing cases slice this with `mid(0, n)` to show
// how far a run got.
const QStringList onlineStages = {"fetchingLessons", "fetchingOtherMaster", "wipingOldData", "savingLessons",
                                  "savingOtherMaster", "empty",             "fetchingMediaUrl", "downloadingMedia",
                                  "extractingMedia", "loadingLocalLessons", "ready"};

TEST_F(LessonListContentSyncTest, ACourseNotStoredIsDownloadedWholeThenShownAfterTheListStep)
{
    start();
    bool choiceDone = false;
    sync->selectModeForDownloadingLessonData(course, [&] { choiceDone = true; });
    // The choice is done as soon as the chain has started.
    EXPECT_TRUE(choiceDone);
    // Before any answer, checking the stored course and starting the fetch publish these two
    // stages synchronously.
    EXPECT_EQ(stages, QStringList({"loadingLocalLessons", "fetchingLessons"}));

    // The list step hook records its reload flag, so a non-empty `reloads` means the chain reached
    // the list.
    ASSERT_TRUE(runUntil([&] { return !reloads.empty(); }));
    EXPECT_EQ(stages, QStringList{"loadingLocalLessons"} + onlineStages);
    EXPECT_EQ(reloads, std::vector<bool>{true});

    const auto& lessons = sync->fetchDataFromServerState.value().lessons();
    ASSERT_TRUE(lessons.has_value());
    // The sample course gives 10 lessons, ids 1001 to 1010, with 1011 as the only sublesson of the
    // help lesson.
    ASSERT_EQ(lessons->size(), 10u);
    EXPECT_EQ(Constants::loadedCourseLanguage, "HI");
    EXPECT_EQ(Constants::listOfLessonTableData, *lessons);
    EXPECT_EQ(Constants::lessonIdList, QStringList({"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008",
                                                    "1009", "1010"}));
    ASSERT_EQ(Constants::listOfAllSublessonOfHelpLesson.size(), 1u);
    EXPECT_EQ(Constants::listOfAllSublessonOfHelpLesson[0].serverId, "1011");
    EXPECT_FALSE(Constants::listOfLessonType.empty());
    EXPECT_FALSE(Constants::expectedInputTypeWithIdMap.isEmpty());

    // The archive is kept after extraction, and the extraction folder holds a "hindi" folder.
    EXPECT_TRUE(QFile::exists(archivePath()));
    const QString support = AppDirectories::applicationSupport();
    EXPECT_TRUE(QDir(toFileSystemPath(courseExtractionFolder(support, course) + "hindi")).exists());

    // Each progress observable ends at 1.0 on a whole run.
    for (const Observable<double>* progress :
         {&sync->wipeDataProgress, &sync->saveLessonProgress, &sync->saveOtherMasterProgress, &sync->downloadMediaProgress})
        EXPECT_EQ(progress->value(), 1.0);
    // The speech language follows from course "HI".
    EXPECT_EQ(speech.language(), "hi-IN");
    EXPECT_TRUE(speech.spokenTexts().contains("100 %"));
}

TEST_F(LessonListContentSyncTest, AFullDiskWhileSavingGoesOnToTheStorageFailureInsteadOfTheRestartText)
{
    database().database().query("SELECT 1;");  // the file is made while there is room
    // Created after the database file exists, so only growing the file fails, not opening it.
    const FullDisk full;
    start();
    sync->syncDataOnlineFromServer(course, {});

    // The run must raise the storage failure before it publishes "failure" or reaches the list
    // step.
    EXPECT_TRUE(storageFailureRaised(scheduler, [&] { return stages.contains("failure") || !reloads.empty(); }))
        << stages.join(", ").toStdString();
    EXPECT_FALSE(stages.contains("failure"));
    // The refusal comes while saving lessons, the first step that has to grow the file.
    EXPECT_TRUE(stages.contains("savingLessons"));
}

TEST_F(LessonListContentSyncTest, AStoredCourseIsShownWithoutAServerCallAndWithoutAwaitingTheListStep)
{
    storeCourse();
    Constants::resetLessonSession();
    // `listStepEnds` false: the hook records its call but never calls `done`, so the choice
    // finishing proves it does not wait for the list step.
    start(downloader, false);

    bool choiceDone = false;
    sync->selectModeForDownloadingLessonData(course, [&] { choiceDone = true; });

    EXPECT_TRUE(choiceDone);
    EXPECT_EQ(stages, QStringList({"loadingLocalLessons", "ready"}));
    EXPECT_EQ(reloads, std::vector<bool>{false});
    // None of the three server routes is asked for a stored course.
    for (const char* path : {"dictionary/lessons", "dictionary/other_master", "generate_zip_content"})
        EXPECT_TRUE(testing::sharedTestServer().requests("GET", path).empty()) << path;
    // The caches were loaded before the list was published.
    EXPECT_EQ(Constants::loadedCourseLanguage, "HI");
    EXPECT_EQ(Constants::lessonIdList.size(), 10);
    EXPECT_FALSE(Constants::listOfLessonType.empty());
    EXPECT_EQ(Constants::listOfAllSublessonOfHelpLesson.size(), 1u);
    EXPECT_FALSE(Constants::otherMasterCharactersTableData.empty());
}

TEST_F(LessonListContentSyncTest, ADownloadEndedHalfWayIsFetchedAgainAtTheNextStart)
{
    testing::FakeFileDownloader fakeDownloader;
    start(fakeDownloader);
    sync->selectModeForDownloadingLessonData(course);
    // The lessons and settings are stored by the time the fake archive download starts.
    ASSERT_TRUE(runUntil([&] { return fakeDownloader.isRunning(); }));
    // The program ends here: the lessons and settings are stored, the recordings are not.
    stageSubscription = {};
    // Destroying the sync here plays the program ending mid-download.
    sync.reset();
    ASSERT_GT(storedLessons(), 0);
    stages.clear();

    start();
    sync->selectModeForDownloadingLessonData(course);
    ASSERT_TRUE(runUntil([&] { return !reloads.empty(); }));
    // The course was left incomplete, so the next start runs the whole online chain again.
    EXPECT_EQ(stages, QStringList{"loadingLocalLessons"} + onlineStages);
    EXPECT_EQ(reloads, std::vector<bool>{true});
    EXPECT_EQ(LocalSfStorage().isCourseContentComplete(course), true);
}

TEST_F(LessonListContentSyncTest, ARefreshStoppedAtTheRecordingsKeepsTheCourseUsableOfflineAFirstArrivalDoesNot)
{
    testing::FakeFileDownloader fakeDownloader;
    // The program ends while the recordings download; at the next start there is no server.
    auto stopAtTheRecordings = [&] {
        start(fakeDownloader);
        sync->syncDataOnlineFromServer(course);
        ASSERT_TRUE(runUntil([&] { return fakeDownloader.isRunning(); }));
        stageSubscription = {};
        sync.reset();
        stages.clear();
        reloads.clear();
    };
    auto startWithoutServer = [&] {
        testing::SharedServerOutage outage;
        start();
        sync->selectModeForDownloadingLessonData(course);
        // Stops on either outcome: the list reached or the no-internet dialog shown.
        ASSERT_TRUE(runUntil([&] { return !reloads.empty() || dialogShown(); }));
    };

    // A course that never arrived whole is refused.
    stopAtTheRecordings();
    startWithoutServer();
    // A course never stored whole offers nothing to fall back on, so the dialog appears and Close
    // publishes no list.
    EXPECT_TRUE(dialogShown());
    press("Close");
    EXPECT_TRUE(reloads.empty());

    storeCourse();
    stopAtTheRecordings();
    // A complete course refreshed and then cut short at the recordings still has its 10 lessons.
    ASSERT_EQ(storedLessons(), 10);
    startWithoutServer();
    EXPECT_FALSE(dialogShown());
    // Without the server the fetch fails, the record returns to empty rather than "failure", and
    // the stored lessons are loaded and shown.
    EXPECT_EQ(stages,
              QStringList({"loadingLocalLessons", "fetchingLessons", "empty", "loadingLocalLessons", "ready"}));
    EXPECT_EQ(reloads, std::vector<bool>{false});
    EXPECT_EQ(Constants::lessonIdList.size(), 10);
    // `storedCourseKeptTold` counts one notice for the kept course.
    EXPECT_EQ(storedCourseKeptTold, 1);

    // With the server back, it is fetched again and whole once more.
    stages.clear();
    reloads.clear();
    start();
    sync->selectModeForDownloadingLessonData(course);
    ASSERT_TRUE(runUntil([&] { return !reloads.empty(); }));
    EXPECT_EQ(stages, QStringList({"loadingLocalLessons"}) + onlineStages);
    EXPECT_EQ(LocalSfStorage().isCourseContentComplete(course), true);
}

TEST_F(LessonListContentSyncTest, ATemporaryFolderWithoutRoomGoesOnToTheStorageFailureNamingThatFolder)
{
    storeCourse();
    const qint64 before = storedLessons();
    QTemporaryDir parent;
    // `TMPDIR` will point at a regular file, so nothing can be made under it.
    QFile notAFolder(parent.filePath("full"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QByteArray previousTemporaryFolder = qgetenv("TMPDIR");
    qputenv("TMPDIR", notAFolder.fileName().toUtf8());
    // Read after the change, this is the path the storage error must name.
    const QString temporaryFolder = QDir::tempPath();
    start();
    sync->syncDataOnlineFromServer(course, {});

    std::optional<QString> refusingFolder;
    // A bare `waitUntil` lets the `UnwritableStorageError` escape so its folder can be checked.
    try {
        testing::waitUntil([&] {
            scheduler.runPending();
            return stages.contains("failure") || !reloads.empty();
        });
    } catch (const UnwritableStorageError& error) {
        refusingFolder = error.folder();
    }
    // Restored before any expectation so the environment is back for later tests whatever they
    // find.
    qputenv("TMPDIR", previousTemporaryFolder);
    EXPECT_EQ(refusingFolder, temporaryFolder) << stages.join(", ").toStdString();
    EXPECT_FALSE(stages.contains("failure"));
    // No stored lesson is lost when the temporary folder refuses.
    EXPECT_EQ(storedLessons(), before);
}

TEST_F(LessonListContentSyncTest, OnlyACourseLeftIncompleteIsFetchedAgainNotOneStoredBeforeItsStateWasKept)
{
    // A kept true state loads locally, a missing state key is treated as complete, and a kept
    // false state runs the whole online chain.
    const std::pair<std::optional<bool>, QStringList> cases[] = {
        {true, {"loadingLocalLessons", "ready"}},
        // Stored by a program that kept no state: taken as whole, as it always was.
        {std::nullopt, {"loadingLocalLessons", "ready"}},
        {false, QStringList{"loadingLocalLessons"} + onlineStages},
    };
    storeCourse();
    // One stored course serves all three cases; only its kept state changes between runs.
    for (const auto& [complete, expectedStages] : cases) {
        SCOPED_TRACE(complete ? (*complete ? "complete" : "incomplete") : "no state");
        if (complete)
            LocalSfStorage().setCourseContentComplete(course, *complete);
        else
            sharedPreferencesStore().remove("course_content_state_hi");
        stages.clear();
        reloads.clear();
        start();
        sync->selectModeForDownloadingLessonData(course);
        ASSERT_TRUE(runUntil([&] { return !reloads.empty(); }));
        EXPECT_EQ(stages, expectedStages);
    }
}

TEST_F(LessonListContentSyncTest, NoConnectionAsksTheLearnerAndCloseLeavesTheStoredCourse)
{
    storeCourse();
    const qint64 before = storedLessons();
    testing::SharedServerOutage outage;
    start();
    bool finished = false;
    sync->syncDataOnlineFromServer(course, [&] { finished = true; });

    // The run waits on the learner: its callback has not run while the dialog is up.
    ASSERT_TRUE(runUntil([&] { return dialogShown(); }));
    EXPECT_FALSE(finished);
    // Close ends the run with "failure", keeps the stored lessons and publishes no list.
    press("Close");

    EXPECT_TRUE(finished);
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(stages, QStringList({"fetchingLessons", "failure"}));
    EXPECT_EQ(storedLessons(), before);
    EXPECT_TRUE(reloads.empty());
}

TEST_F(LessonListContentSyncTest, RetryFetchesAgainAsOftenAsAskedAndGoesOnOnceTheServerAnswers)
{
    testing::SharedServerOutage outage;
    start();
    bool finished = false;
    sync->syncDataOnlineFromServer(course, [&] { finished = true; });
    ASSERT_TRUE(runUntil([&] { return dialogShown(); }));

    press("Retry");  // still nothing listening: a fresh dialog
    ASSERT_TRUE(runUntil([&] { return dialogShown(); }));
    // From here the shared server answers again.
    outage.end();
    press("Retry");

    ASSERT_TRUE(runUntil([&] { return finished; }));
    // Each retry during the outage adds "fetchingLessons" and "failure"; only the last attempt
    // reaches the server, so it logs a single lessons request.
    EXPECT_EQ(stages, QStringList({"fetchingLessons", "failure", "fetchingLessons", "failure"}) + onlineStages);
    EXPECT_EQ(testing::sharedTestServer().requests("GET", "dictionary/lessons").size(), 1u);
    EXPECT_EQ(reloads, std::vector<bool>{true});
}

// The shared server's address held by a server that sends the head of a lessons document and
// then a byte every 50 ms: never silent for the stall limit.
class TricklingSharedServer {
public:
    // Takes the port from the shared server's base URL so this server answers in its place.
    TricklingSharedServer() : port_(QUrl(QString::fromStdString(testing::sharedTestServer().baseUrl())).port()) {}

private:
    quint16 port_;
    // Members start in declaration order: the port is read, then the outage begins, and only then
    // does the trickling server open on that same port.
    testing::SharedServerOutage outage_;
    // The head promises 100000 bytes while the body sent is far smaller, so the response never
    // completes during the test.
    testing::StallingServer trickling_{"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n",
                                       QByteArray(1000, ' '), std::chrono::milliseconds(50), port_};
};

TEST_F(LessonListContentSyncTest, LeavingTheLessonsDownloadEndsItAsItsFailureDoes)
{
    storeCourse();
    const qint64 before = storedLessons();
    TricklingSharedServer trickling;
    start();
    // Nothing is downloading yet, so there is nothing to leave.
    EXPECT_FALSE(sync->abandonDownload());
    bool finished = false;
    sync->syncDataOnlineFromServer(course, [&] { finished = true; });

    // Leaving during the lessons fetch ends the run at once with "failure" and keeps the stored
    // lessons.
    EXPECT_TRUE(sync->abandonDownload());
    EXPECT_TRUE(finished);
    EXPECT_EQ(stages, QStringList({"fetchingLessons", "failure"}));
    EXPECT_FALSE(sync->abandonDownload());
    EXPECT_EQ(storedLessons(), before);
}

// The lessons document is read through on a worker, whose result waits for the UI thread: until
// then the step stays on the download, which the learner may still leave (the late result is then
// dropped), and the sync may go; a document that cannot be read fails before anything is wiped.
TEST_F(LessonListContentSyncTest, TheLessonsDocumentIsReadOffTheUiThreadAndEndsBeforeTheWipe)
{
    storeCourse();
    const qint64 before = storedLessons();
    // What happens while the worker's result waits: nothing, the learner leaves, or the sync is
    // destroyed.
    enum class Meanwhile { nothing, learnerLeaves, syncGoes };
    struct Case {
        const char* name;
        std::optional<fake::FakeAnswer> lessons;  // the sample course's when none
        Meanwhile meanwhile;
        QStringList stages;
        QString logLine;
    };
    // The malformed case answers 200 with JSON cut off mid-object, which fails while being read
    // rather than on its status.
    const Case cases[] = {
        {"the learner leaves", std::nullopt, Meanwhile::learnerLeaves, {"fetchingLessons", "failure"},
         "The lessons download was left before it ended"},
        {"the sync goes", std::nullopt, Meanwhile::syncGoes, {"fetchingLessons"}, {}},
        {"a document that cannot be read", fake::FakeAnswer{200, R"({"lessons":[{"id":1,"number":)"},
         Meanwhile::nothing, {"fetchingLessons", "failure"},
         "Exception accur in fetching lesson list from server The server answered with status 200 and a "
         "malformed JSON body"},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(run.name);
        testing::sharedTestServer().reset();
        if (run.lessons)
            testing::sharedTestServer().enqueueAnswer("GET", "dictionary/lessons", *run.lessons);
        testing::LogCapture log;
        start();
        stages.clear();
        bool finished = false;
        sync->syncDataOnlineFromServer(course, [&] { finished = true; });

        // The network runs, the virtual scheduler's tasks do not: the worker's result waits there.
        ASSERT_TRUE(testing::waitUntil([&] { return scheduler.pendingCount() > 0 || stages.size() > 1; }));
        EXPECT_EQ(stages, QStringList{"fetchingLessons"});
        if (run.meanwhile == Meanwhile::learnerLeaves) {
            EXPECT_TRUE(sync->abandonDownload());
            EXPECT_TRUE(finished);
        } else if (run.meanwhile == Meanwhile::syncGoes) {
            // The sync is destroyed while the result waits; no stage may follow.
            stageSubscription = {};
            sync.reset();
        }
        // Running the queued result: dropped after leaving or after the sync is gone, a failure
        // for the malformed document.
        scheduler.runPending();
        if (run.meanwhile == Meanwhile::nothing) {
            ASSERT_TRUE(runUntil([&] { return finished; }));
        }

        EXPECT_EQ(stages, run.stages);
        if (!run.logLine.isEmpty()) {
            EXPECT_TRUE(log.allLines().contains(run.logLine)) << log.allLines().join(u'\n').toStdString();
        }
        // In every case the configuration route is never asked, so each run stops before the next
        // fetch.
        EXPECT_TRUE(testing::sharedTestServer().requests("GET", "dictionary/other_master").empty());
        // Nothing was wiped: the stored lesson count is unchanged.
        EXPECT_EQ(storedLessons(), before);
    }
}

TEST_F(LessonListContentSyncTest, AFailedConfigurationFetchLeavesTheStoredCourseAsItWas)
{
    storeCourse();
    const qint64 before = storedLessons();
    testing::sharedTestServer().enqueueAnswer("GET", "dictionary/other_master", {500, R"({"message":"down"})"});
    start();
    bool finished = false;
    sync->syncDataOnlineFromServer(course, [&] { finished = true; });

    ASSERT_TRUE(runUntil([&] { return finished; }));
    // The configuration fault ends the run with "failure" right after its fetch stage, before any
    // wipe.
    EXPECT_EQ(stages, QStringList({"fetchingLessons", "fetchingOtherMaster", "failure"}));
    EXPECT_EQ(storedLessons(), before);
}

TEST_F(LessonListContentSyncTest, ASecondStartOfABusyStepIsRefusedAndTheFirstRunGoesOn)
{
    testing::LogCapture log;
    start();
    bool firstDone = false;
    bool secondDone = false;
    sync->syncDataOnlineFromServer(course, [&] { firstDone = true; });
    // The second start comes while the first is busy: its callback runs at once and it publishes
    // "failure" into the same record.
    sync->syncDataOnlineFromServer(course, [&] { secondDone = true; });

    EXPECT_TRUE(secondDone);
    EXPECT_TRUE(log.allLines().contains("fetchLessonListFromServer already busy in fetching data"));
    ASSERT_TRUE(runUntil([&] { return firstDone; }));
    // The first run then carries on from fetching the configuration to the list.
    EXPECT_EQ(stages, QStringList({"fetchingLessons", "failure"}) + onlineStages.mid(1));
    EXPECT_EQ(reloads, std::vector<bool>{true});
}

TEST_F(LessonListContentSyncTest, NothingOfARunHappensAfterTheSyncIsGone)
{
    testing::FakeFileDownloader fakeDownloader;
    start(fakeDownloader);
    sync->syncDataOnlineFromServer(course);
    ASSERT_TRUE(runUntil([&] { return fakeDownloader.isRunning(); }));
    fakeDownloader.sendProgress(0.4);
    const QStringList spoken = speech.spokenTexts();

    stageSubscription = {};
    sync.reset();
    // 30 s of virtual time would cover any timers the run had scheduled.
    scheduler.advance(30'000);
    // Progress sent after the sync is gone is not spoken.
    fakeDownloader.sendProgress(0.6);

    EXPECT_FALSE(fakeDownloader.isRunning());  // cancelled with the sync
    EXPECT_EQ(speech.spokenTexts(), spoken);
    // Destroying the sync leaves no virtual-time task queued.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    EXPECT_TRUE(reloads.empty());
}

TEST_F(LessonListContentSyncTest, TheBuildSettingsChooseTheContentSourceAndWhetherTheArchiveComes)
{
    struct Case {
        ContentSyncSettings settings;
        QString courseLanguage;
        QStringList stages;
        std::vector<bool> reloads;
        bool cachesLoaded;
    };
    // The online stages up to and including "empty": the lessons and configuration saved without
    // the media part.
    const QStringList saved = onlineStages.mid(0, 6);
    // "CLOSE" matches in any case and shows the stored lessons; "close" with course "MR" fails
    // with nothing stored; "offline" publishes nothing here; "online" with "No" loads locally
    // after saving; "later" stops after saving with no list.
    const Case cases[] = {
        // The stored lessons alone: no caches, no id list.
        {{"CLOSE", "yes"}, "HI", {"loadingLocalLessons", "ready"}, {false}, false},
        {{"close", "yes"}, "MR", {"loadingLocalLessons", "failure"}, {}, false},
        {{"offline", "yes"}, "HI", {}, {}, false},  // starts the offline import, left out here
        {{"online", "No"}, "HI", saved + QStringList{"loadingLocalLessons", "ready"}, {true}, true},
        {{"online", "later"}, "HI", saved, {}, false},
    };
    storeCourse();
    for (const Case& setting : cases) {
        SCOPED_TRACE((setting.settings.contentSourceMode + " " + setting.settings.mediaDownloadMode).toStdString());
        Constants::resetLessonSession();
        testing::sharedTestServer().reset();
        stages.clear();
        reloads.clear();
        start(downloader, true, setting.settings);
        bool finished = false;
        sync->fetchDataEitherOnlineOrOffline(setting.courseLanguage, [&] { finished = true; });
        ASSERT_TRUE(runUntil([&] { return finished; }));

        EXPECT_EQ(stages, setting.stages);
        EXPECT_EQ(reloads, setting.reloads);
        // No setting here asks the server for the archive.
        EXPECT_TRUE(testing::sharedTestServer().requests("GET", "generate_zip_content").empty());
        EXPECT_EQ(!Constants::listOfLessonType.empty(), setting.cachesLoaded);
        // Without the archive the caches leave out the expected-input types.
        EXPECT_TRUE(Constants::expectedInputTypeWithIdMap.isEmpty());
    }
}

// ---- A step that fails ends the chain with the failure record, never with a list.

struct FailingStep {
    const char* name;
    // Runs on the test's database before the sync starts, setting up that step's failure.
    std::function<void(HomeRemoteDatasource& database)> inject;
    // The stages expected up to and including "failure".
    QStringList stages;
};

// Names the case in gtest's messages.
void PrintTo(const FailingStep& step, std::ostream* out) { *out << step.name; }

// The trigger aborts every such operation on the table, so the step writing it fails; it is always
// named "refuse", so one per database.
void refuseWritesTo(HomeRemoteDatasource& database, const char* table, const char* operation)
{
    database.database().execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(QLatin1String(operation), QLatin1String(table)),
        {});
}

// The archive path on the shared server, used to queue archive answers.
const std::string archiveRoute = "/media/Tavrin-Data(HI).zip";

class FailingStepTest : public testing::ContentSyncTest, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(FailingStepTest, PublishesTheFailureRecord)
{
    // Applied before `start`, so the failure is in place from the first step.
    GetParam().inject(database());
    start();
    bool finished = false;
    sync->syncDataOnlineFromServer(course, [&] { finished = true; });

    ASSERT_TRUE(runUntil([&] { return finished; }));
    EXPECT_EQ(stages, GetParam().stages);
    EXPECT_TRUE(reloads.empty());
}

// Each case fails one stage further along, which its `mid` count shows.
INSTANTIATE_TEST_SUITE_P(
    ContentSync, FailingStepTest,
    ::testing::Values(
        FailingStep{"Wipe",
                    [](HomeRemoteDatasource& database) {
                        // A BEFORE DELETE trigger fires per row, so a row of the course must exist
                        // for the wipe to meet the refusal.
                        testing::insertRow<LessonTableTable>(database.database(), {{"course_language_id", course}});
                        refuseWritesTo(database, "lesson_table", "DELETE");
                    },
                    onlineStages.mid(0, 3) << "failure"},
        FailingStep{"LessonSave",
                    [](HomeRemoteDatasource& database) { refuseWritesTo(database, "sub_lesson_table", "INSERT"); },
                    onlineStages.mid(0, 4) << "failure"},
        FailingStep{"ConfigurationSave",
                    [](HomeRemoteDatasource& database) {
                        refuseWritesTo(database, "other_master_characters_table", "INSERT");
                    },
                    onlineStages.mid(0, 5) << "failure"},
        FailingStep{"EmptyArchiveAddress",
                    [](HomeRemoteDatasource&) {
                        testing::sharedTestServer().enqueueAnswer("GET", "generate_zip_content", {200, R"({"zip_file":""})"});
                    },
                    onlineStages.mid(0, 7) << "failure"},
        FailingStep{"ArchiveNotFound",
                    [](HomeRemoteDatasource&) {
                        testing::sharedTestServer().enqueueAnswer("GET", archiveRoute, {404, "", "text/plain"});
                    },
                    onlineStages.mid(0, 8) << "failure"},
        FailingStep{"CorruptArchive",
                    [](HomeRemoteDatasource&) {
                        testing::sharedTestServer().enqueueAnswer("GET", archiveRoute,
                                                                  {200, "not a zip archive", "application/zip"});
                    },
                    onlineStages.mid(0, 9) << "failure"}),
    [](const ::testing::TestParamInfo<FailingStep>& info) { return info.param.name; });

// ---- A refresh that fails or is left brings a course stored usable back as it is.

class RefreshFailureTest;

struct RefreshFailure {
    const char* name;
    // Whether a whole course is stored before the refresh.
    bool courseStoredFirst;
    // Sets the failure up before the refresh; what it returns lives until the test ends.
    std::function<std::shared_ptr<void>(RefreshFailureTest&)> arrange;
    // What the learner does while the refresh runs.
    std::function<void(RefreshFailureTest&)> act;
    // Expected outcome: the stored course shown with the kept-course notice, or a plain "failure".
    bool storedCourseKept;
};

void PrintTo(const RefreshFailure& failure, std::ostream* out) { *out << failure.name; }

// The using-declarations make these protected members public so the free helpers taking this
// fixture can reach them.
class RefreshFailureTest : public testing::ContentSyncTest, public ::testing::WithParamInterface<RefreshFailure> {
public:
    using ContentSyncTest::database;
    using ContentSyncTest::dialogShown;
    using ContentSyncTest::press;
    using ContentSyncTest::runUntil;
    using ContentSyncTest::stages;
    using ContentSyncTest::sync;
};

std::shared_ptr<void> nothingToArrange(RefreshFailureTest&) { return nullptr; }
void learnerWaits(RefreshFailureTest&) {}

// Queues one answer for the path and arranges nothing that must outlive the call.
std::function<std::shared_ptr<void>(RefreshFailureTest&)> answer(std::string path, fake::FakeAnswer reply)
{
    return [path, reply](RefreshFailureTest&) {
        testing::sharedTestServer().enqueueAnswer("GET", path, reply);
        return nullptr;
    };
}

// The refresh must reach the no-internet dialog, and Close ends it.
void closeTheNoInternetDialog(RefreshFailureTest& test)
{
    ASSERT_TRUE(test.runUntil([&] { return test.dialogShown(); }));
    test.press("Close");
}

// The shared server's address held by a server that accepts and never answers, and a client
// that gives up on silence at once.
struct SilentSharedServer {
    // A 200 ms stall limit makes the client give up quickly on the silent server; the destructor
    // puts the normal limit back for later tests.
    SilentSharedServer() { DioHandler::shared().httpClient().setStallLimit(std::chrono::milliseconds(200)); }
    ~SilentSharedServer() { DioHandler::shared().httpClient().setStallLimit(kStalledTransferLimit); }
    // Read before the outage and the silent server start, which follow in declaration order on
    // this port.
    const quint16 port = static_cast<quint16>(QUrl(QString::fromStdString(testing::sharedTestServer().baseUrl())).port());
    testing::SharedServerOutage outage;
    testing::StallingServer silent{{}, {}, std::chrono::milliseconds(100), port};
};

TEST_P(RefreshFailureTest, KeepsTheStoredCourseWithTheNoticeOnlyWhenItIsStoredUsable)
{
    const RefreshFailure& failure = GetParam();
    if (failure.courseStoredFirst)
        storeCourse();
    // Held until the test ends so an outage or stalling server stays up for the whole refresh.
    const std::shared_ptr<void> arranged = failure.arrange(*this);
    start();
    bool finished = false;
    sync->fetchDataEitherOnlineOrOffline(course, [&] { finished = true; });
    failure.act(*this);

    ASSERT_TRUE(runUntil([&] { return finished; })) << stages.join(", ").toStdString();
    EXPECT_FALSE(dialogShown());
    // With nothing usable stored, the refresh ends in "failure" with no notice and no list.
    if (!failure.storedCourseKept) {
        EXPECT_EQ(stages.last(), "failure");
        EXPECT_EQ(storedCourseKeptTold, 0);
        EXPECT_TRUE(reloads.empty());
        return;
    }
    // A usable stored course comes back as it was: one notice, no "failure" stage, its 10 lessons
    // shown without a reload.
    EXPECT_EQ(storedCourseKeptTold, 1);
    EXPECT_FALSE(stages.contains("failure")) << stages.join(", ").toStdString();
    ASSERT_EQ(stages.last(), "ready");
    EXPECT_EQ(sync->fetchDataFromServerState.value().lessons()->size(), 10u);
    EXPECT_EQ(reloads, std::vector<bool>{false});
    EXPECT_EQ(Constants::lessonIdList.size(), 10);
    EXPECT_EQ(Constants::loadedCourseLanguage, course);
}

// Points the archive address at a server of its own that never answers; returning it keeps that
// server alive for the test.
std::shared_ptr<void> silentArchiveServer(RefreshFailureTest&)
{
    auto silent = std::make_shared<testing::StallingServer>();
    const std::string address = silent->address("Tavrin-Data(HI).zip").toString().toStdString();
    testing::sharedTestServer().enqueueAnswer("GET", "generate_zip_content",
                                              {200, R"({"zip_file":")" + address + R"("})"});
    return silent;
}

void leaveTheArchiveDownload(RefreshFailureTest& test)
{
    // Leaves only once the archive download has begun.
    ASSERT_TRUE(test.runUntil([&] { return test.stages.contains("downloadingMedia"); }));
    EXPECT_TRUE(test.sync->abandonDownload());
}

// Every case with a stored usable course keeps it; only the first download and a save refused
// after the wipe do not.
INSTANTIATE_TEST_SUITE_P(
    ContentSync, RefreshFailureTest,
    ::testing::Values(
        RefreshFailure{"NoConnectionClosed", true,
                       [](RefreshFailureTest&) { return std::make_shared<testing::SharedServerOutage>(); },
                       closeTheNoInternetDialog, true},
        RefreshFailure{"LessonsTimeBound", true,
                       [](RefreshFailureTest&) { return std::make_shared<SilentSharedServer>(); },
                       closeTheNoInternetDialog, true},
        RefreshFailure{"ServerFaultOnLessons", true, answer("dictionary/lessons", {500, R"({"message":"down"})"}),
                       learnerWaits, true},
        RefreshFailure{"FailedConfiguration", true, answer("dictionary/other_master", {500, R"({"message":"down"})"}),
                       learnerWaits, true},
        RefreshFailure{"LessonsDownloadLeft", true, nothingToArrange,
                       [](RefreshFailureTest& test) { EXPECT_TRUE(test.sync->abandonDownload()); }, true},
        RefreshFailure{"NoArchiveAddress", true, answer("generate_zip_content", {200, R"({"zip_file":""})"}),
                       learnerWaits, true},
        RefreshFailure{"ArchiveDownloadLeft", true, silentArchiveServer, leaveTheArchiveDownload, true},
        RefreshFailure{"ArchiveNotFound", true, answer(archiveRoute, {404, "", "text/plain"}), learnerWaits, true},
        RefreshFailure{"CorruptArchive", true,
                       answer(archiveRoute, {200, "not a zip archive", "application/zip"}), learnerWaits, true},
        // Nothing usable is stored: the first download, and a failure after the wipe.
        RefreshFailure{"FirstDownloadArchiveNotFound", false, answer(archiveRoute, {404, "", "text/plain"}),
                       learnerWaits, false},
        RefreshFailure{"LessonSaveAfterTheWipe", true,
                       [](RefreshFailureTest& test) {
                           refuseWritesTo(test.database(), "sub_lesson_table", "INSERT");
                           return nullptr;
                       },
                       learnerWaits, false}),
    [](const ::testing::TestParamInfo<RefreshFailure>& info) { return info.param.name; });

}  // namespace
}  // namespace tavrinex
