// The offline import of a course package into a real database file, with real zip archives and
// the real extraction, on virtual time; the learner at the file dialog is a fake.
#include "content_sync_fixture.h"

#include "core/util/http/json_document.h"
#include "home/presentation/logic/lesson_list/lesson_list_body.h"
#include "home/presentation/logic/lesson_list/offline_content_import.h"
#include "support/fake_file_picker.h"
#include "support/log_capture.h"
#include "support/offline_package.h"

#include <QDir>
#include <QFile>

namespace tavrinex {
namespace {

using testing::course;

// The records of a complete import, in order. A package that cannot be read stops after
// extractingMedia with its final record.
const QStringList importStages = {"readingOfflineData", "extractingMedia",     "wipingOldData", "savingLessons",
                                  "savingOtherMaster",  "loadingLocalLessons", "ready"};

class OfflineContentImportTest : public testing::ContentSyncTest {
protected:
    void SetUp() override
    {
        ContentSyncTest::SetUp();
        // Every test begins with an import already attached to a fresh sync.
        startImport();
    }
    void TearDown() override
    {
        import.reset();
        ContentSyncTest::TearDown();
    }

    // A new content sync with its import; a stored course is stored before this.
    void startImport(ContentSyncSettings settings = ContentSyncSettings::build())
    {
        import.reset();
        start(downloader, true, std::move(settings));
        import = std::make_unique<OfflineContentImport>(*sync, picker);
        onOfflineContentSource = [this] { import->syncDataOffline(); };
    }

    // Imports the package at `path` and runs until its last record.
    void importPackage(const QString& path)
    {
        import->syncDataOffline();
        // A path can only be chosen once the picker is open.
        ASSERT_TRUE(picker.isOpen());
        picker.choose(path);
        // Runs virtual time until the last record is final: ready, failure or zipFileError.
        ASSERT_TRUE(runUntil([&] { return !stages.isEmpty() && isFinal(stages.last()); }));
    }
    static bool isFinal(const QString& stage)
    {
        return stage == "ready" || stage == "failure" || stage == "zipFileError";
    }

    QString packagePath(const char* name) const { return packages.filePath(name); }
    QString writePackage(const char* name, const std::vector<testing::ZipEntry>& entries) const
    {
        writeOfflinePackage(packagePath(name), entries);
        return packagePath(name);
    }
    QString contentFolder() const
    {
        // The course's extraction folder under application support, as a file-system path.
        return toFileSystemPath(courseExtractionFolder(AppDirectories::applicationSupport(), course));
    }

    // The rows of every table of the database.
    std::map<QString, qint64> rowCounts()
    {
        std::map<QString, qint64> counts;
        auto& connection = database().database();
        for (const auto& table :
             connection.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), {})) {
            const QString name = std::get<QString>(table.value(QStringLiteral("name")));
            counts[name] = std::get<qint64>(
                connection.query(QStringLiteral("SELECT COUNT(*) AS n FROM \"%1\"").arg(name), {})
                    .at(0)
                    .value(QStringLiteral("n")));
        }
        return counts;
    }

    QTemporaryDir packages;
    testing::FakeFilePicker picker;
    std::unique_ptr<OfflineContentImport> import;
};

TEST_F(OfflineContentImportTest, TheSamplePackageGoesThroughTheRecordsToTheSameCourseAsTheServersOne)
{
    importPackage(testing::sampleOfflinePackage());

    EXPECT_EQ(picker.nameFilters(), QStringList{"*.zip"});
    EXPECT_EQ(stages, importStages);
    // One reload, with true.
    EXPECT_EQ(reloads, std::vector<bool>{true});
    // None of the server's content routes was asked; everything came from the package.
    for (const char* path : {"dictionary/lessons", "dictionary/other_master", "generate_zip_content"})
        EXPECT_TRUE(testing::sharedTestServer().requests("GET", path).empty()) << path;
    EXPECT_TRUE(QFile::exists(archivePath()));
    EXPECT_TRUE(QDir(contentFolder() + "hindi").exists());
    EXPECT_EQ(Constants::loadedCourseLanguage, "HI");
    EXPECT_EQ(Constants::lessonIdList.size(), 10);
    EXPECT_FALSE(Constants::listOfLessonType.empty());
    EXPECT_FALSE(Constants::expectedInputTypeWithIdMap.isEmpty());
    const auto imported = rowCounts();

    // Storing the course the server's way afterwards changes no table's count, so the import
    // produced the same rows.
    storeCourse();
    EXPECT_EQ(rowCounts(), imported);
}

TEST_F(OfflineContentImportTest, EntriesClimbingOutOfTheContentFolderAreNotWritten)
{
    std::vector<testing::ZipEntry> entries = testing::samplePackageTextFiles();
    // Forward-slash and backslash names that climb above the content folder, directly or through a
    // subfolder.
    const std::string escapes[] = {"../outside.txt", "../../../../outside.txt", "hindi/../../outside.txt",
                                   "..\\outside.txt"};
    for (const std::string& name : escapes)
        entries.push_back({name, "escaped"});
    importPackage(writePackage("climbing.zip", entries));

    EXPECT_EQ(stages, importStages);
    QStringList written;
    const QDir support(AppDirectories::applicationSupport());
    // Every folder from the content folder's parent up to the support folder.
    for (QDir folder(contentFolder()); folder.cdUp() && folder.absolutePath().startsWith(support.absolutePath());)
        if (folder.exists("outside.txt"))
            written << folder.filePath("outside.txt");
    // Any outside.txt found is listed in the failure message.
    EXPECT_TRUE(written.isEmpty()) << written.join(", ").toStdString();
}

// Every file is read before the wipe: a package that cannot be read whole leaves the stored
// course as it was, and its record is never a busy one.
TEST_F(OfflineContentImportTest, APackageThatCannotBeReadWholeChangesNothingStored)
{
    struct Case {
        const char* name;
        std::function<void(std::vector<testing::ZipEntry>&)> change;
        const char* finalStage;
        const char* logLine;
    };
    // replace and remove build edits that are applied to a fresh copy of the sample files in each
    // case.
    const auto replace = [](const char* file, QByteArray content) {
        return [file, content](std::vector<testing::ZipEntry>& entries) {
            for (testing::ZipEntry& entry : entries)
                if (entry.name == file)
                    entry.content = content;
        };
    };
    const auto remove = [](const char* file) {
        return [file](std::vector<testing::ZipEntry>& entries) {
            std::erase_if(entries, [file](const testing::ZipEntry& entry) { return entry.name == file; });
        };
    };
    // Invalid UTF-8 or a missing file ends in zipFileError. Readable text that is blank, the wrong
    // JSON shape or cut short ends in failure.
    const Case cases[] = {
        {"no Lesson.txt", remove("Lesson.txt"), "zipFileError", "Error reading file: "},
        {"no Game.txt", remove("Game.txt"), "zipFileError", "Error reading file: "},
        {"Configuration.txt not UTF-8", replace("Configuration.txt", "{\"configuration\": \"\xC3\x28\"}"),
         "zipFileError", "Error reading file: "},
        {"empty Lesson.txt", replace("Lesson.txt", " \n"), "failure", "Error in reading the offline package: "},
        {"Lesson.txt not UTF-8", replace("Lesson.txt", "{\"lessons\": [], \"name\": \"\xC3\x28\"}"), "zipFileError",
         "Error reading file: "},
        {"Lesson.txt a list", replace("Lesson.txt", "\xEF\xBB\xBF [{\"lessons\": []}]"), "failure",
         "Error in reading the offline package: "},
        {"Keystroke.txt cut short", replace("Keystroke.txt", "{\"keystrokes\": ["), "failure",
         "Error in reading the offline package: "},
        {"Game.txt an empty object", replace("Game.txt", "{}"), "failure", "Error in reading the offline package: "},
        {"Character.txt a list", replace("Character.txt", "[1, 2]"), "failure",
         "Error in reading the offline package: "},
        // Skipped, but the configuration document then lacks the file's member.
        {"empty DubiousKey.txt", replace("DubiousKey.txt", ""), "failure", "Error in reading the offline package: "},
        {"empty Configuration.txt", replace("Configuration.txt", ""), "failure",
         "Error in reading the offline package: "},
    };
    // A stored course exists first, so every failed case can be compared with its row counts.
    storeCourse();
    startImport();
    const auto stored = rowCounts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<testing::ZipEntry> entries = testing::samplePackageTextFiles();
        c.change(entries);
        testing::LogCapture log;
        stages.clear();
        importPackage(writePackage("broken.zip", entries));

        // No case reaches the wipe, and no row count changes.
        EXPECT_EQ(stages, QStringList({"readingOfflineData", "extractingMedia", c.finalStage}));
        EXPECT_EQ(rowCounts(), stored);
        EXPECT_TRUE(reloads.empty());
        // Exactly one log line of the expected kind in each case.
        EXPECT_EQ(log.allLines().filter(c.logLine).size(), 1) << log.allLines().join('\n').toStdString();
    }
}

TEST_F(OfflineContentImportTest, AMissingLessonFileAsksToTryAgainWhichShowsTheStoredCourse)
{
    storeCourse();
    startImport();
    std::vector<testing::ZipEntry> entries = testing::samplePackageTextFiles();
    // Drops the first of the sample files.
    entries.erase(entries.begin());
    importPackage(writePackage("no-lessons.zip", entries));

    // The body built from the sync's state asks the learner to try again.
    const LessonListBody body = lessonListBody(sync->fetchDataFromServerState.value());
    EXPECT_EQ(body.texts, QStringList({"Something went wrong with zip file", " Please try again"}));
    EXPECT_TRUE(body.tryAgain);

    stages.clear();
    // Trying again loads the stored course locally, without going back to the package.
    sync->selectModeForDownloadingLessonData(course);
    EXPECT_EQ(stages, QStringList({"loadingLocalLessons", "ready"}));
}

TEST_F(OfflineContentImportTest, TheTableFilesMembersAreMergedAndAnEmptyFileIsSkipped)
{
    std::vector<testing::ZipEntry> entries = testing::samplePackageTextFiles();
    // Pins Game.txt and DubiousKey.txt to positions 3 and 4 before merging them.
    ASSERT_EQ(entries[3].name, "Game.txt");
    ASSERT_EQ(entries[4].name, "DubiousKey.txt");
    JsonValue games = parseJsonDocument(entries[3].content.toStdString());
    // DubiousKey.txt's members are merged into Game.txt and its own file is left blank. The tables
    // then come out as they do from the unchanged sample package.
    games.update(parseJsonDocument(entries[4].content.toStdString()));
    entries[3].content = QByteArray::fromStdString(games.dump());
    entries[4].content = " \n";
    importPackage(writePackage("merged.zip", entries));
    EXPECT_EQ(stages, importStages);
    const auto merged = rowCounts();

    stages.clear();
    importPackage(testing::sampleOfflinePackage());
    EXPECT_EQ(stages, importStages);
    EXPECT_EQ(rowCounts(), merged);
}

TEST_F(OfflineContentImportTest, CancellingAsksTheContentSourceAgain)
{
    struct Case {
        ContentSyncSettings settings;
        // The picker opens again with the offline source; the online source runs the server's chain.
        int pickerRequests;
        QString lastStage;
    };
    // The offline source reopens the picker and stays at readingOfflineData. The online source
    // ends at ready through the server.
    const Case cases[] = {{{"offline", "yes"}, 2, "readingOfflineData"}, {{"online", "yes"}, 1, "ready"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.contentSourceMode.toStdString());
        // A fresh picker, so the count of name filters covers only this case.
        picker = {};
        stages.clear();
        startImport(c.settings);
        testing::LogCapture log;
        import->syncDataOffline();
        picker.cancel();
        ASSERT_TRUE(runUntil([&] { return !stages.isEmpty() && (stages.last() == c.lastStage); }));

        EXPECT_EQ(picker.nameFilters().size(), c.pickerRequests);
        // Both log lines are matched exactly as written.
        EXPECT_TRUE(log.allLines().contains("User cancel file picking"));
        EXPECT_TRUE(log.allLines().contains("Error is picking and saving .zip file"));
    }
}

TEST_F(OfflineContentImportTest, NothingHappensOnceTheImportIsGone)
{
    import->syncDataOffline();
    import.reset();
    // Choosing a file after the import is destroyed starts nothing. Ten virtual seconds add no
    // record, and no archive is written.
    picker.choose(testing::sampleOfflinePackage());
    scheduler.advance(10'000);

    EXPECT_EQ(stages, QStringList{"readingOfflineData"});
    EXPECT_FALSE(QFile::exists(archivePath()));
}

}  // namespace
}  // namespace tavrinex
