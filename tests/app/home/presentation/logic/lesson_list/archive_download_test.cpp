// The archive download step of the content sync, with the downloader replaced: where the
// archive goes, which addresses are refused, the spoken progress and the final statuses.
#include "content_sync_fixture.h"

#include "support/log_capture.h"

namespace tavrinex {
namespace {

using testing::course;

// The sync under test is built over a fake downloader, so each test reads the download tasks it
// was given and ends them with a status of its choosing instead of going to the network.
class ArchiveDownloadTest : public testing::ContentSyncTest {
protected:
    void SetUp() override
    {
        // The base setup runs first so the database, course language and navigator are in place
        // before `start` builds the sync over the fake.
        ContentSyncTest::SetUp();
        start(fakeDownloader);
    }

    // The step's result, when it has one already.
    std::optional<bool> download(const QString& address)
    {
        // Clearing the old answer first means a step still running reads as empty rather than as
        // the previous case's outcome.
        result.reset();
        // The callback only stores its argument, so a step that ends before returning (a refused
        // address) has already filled `result`, while a started download leaves it empty until the
        // fake is finished.
        sync->downloadZipFile(address, course, [this](bool downloaded) { result = downloaded; });
        return result;
    }

    // `start` keeps a reference to this, so it must outlive the sync; the base `TearDown` resets
    // the sync before the fixture's members are destroyed.
    testing::FakeFileDownloader fakeDownloader;
    // Empty while the download runs, false for a refused address or any unsuccessful end, true
    // only after a completed one.
    std::optional<bool> result;
};

TEST_F(ArchiveDownloadTest, OnlyAnHttpsOrLoopbackAddressIsDownloaded)
{
    // Each address with whether a task is expected: HTTPS, and plain HTTP only to a loopback host,
    // gets through; plain HTTP to another host, other schemes and a bare file name are refused.
    const std::pair<QString, bool> cases[] = {
        {"https://content.example.org/Tavrin-Data(HI).zip", true},
        {"http://127.0.0.1:8080/media/Tavrin-Data(HI).zip", true},
        {"http://localhost/media/Tavrin-Data(HI).zip", true},
        {"http://content.example.org/Tavrin-Data(HI).zip", false},
        {"ftp://content.example.org/Tavrin-Data(HI).zip", false},
        {"file:///tmp/Tavrin-Data(HI).zip", false},
        {"Tavrin-Data(HI).zip", false},
    };
    for (const auto& [address, allowed] : cases) {
        SCOPED_TRACE(address.toStdString());
        testing::LogCapture log;
        // The fake keeps every earlier task, so the count is taken first and an allowed address
        // must add exactly one.
        const std::size_t tasksBefore = fakeDownloader.tasks().size();
        const std::optional<bool> refused = download(address);
        if (allowed) {
            EXPECT_FALSE(refused.has_value());
            ASSERT_EQ(fakeDownloader.tasks().size(), tasksBefore + 1);
            EXPECT_EQ(fakeDownloader.tasks().back().address, QUrl(address));
            // Completing this case's download ends it before the next case starts another.
            fakeDownloader.finish(DownloadStatus::completed);
        } else {
            // A refused address ends the step with false before returning, adds no task and logs
            // the reason.
            EXPECT_EQ(refused, false);
            EXPECT_EQ(fakeDownloader.tasks().size(), tasksBefore);
            EXPECT_TRUE(log.allLines().contains("Exception occurred while downloading media from server: the archive "
                                                "address is not an HTTPS address"));
        }
        // Refused or not, the record still shows `downloadingMedia`: the check happens after that
        // stage is published and does not move it to "failure".
        EXPECT_EQ(testing::stageOf(sync->fetchDataFromServerState.value()), "downloadingMedia");
        // Back to an empty record so each case starts from the same stage.
        sync->fetchDataFromServerState.set(FetchDataFromServerState::emptyRecord());
    }
}

TEST_F(ArchiveDownloadTest, TheArchiveGoesToTheCoursesArchiveFile)
{
    // With course "HI" the task's folder is the application-support folder plus "/Tavrin/HI/",
    // whatever the address's own path says.
    download("https://content.example.org/zip");

    ASSERT_EQ(fakeDownloader.tasks().size(), 1u);
    const DownloadTask& task = fakeDownloader.tasks()[0];
    EXPECT_EQ(task.folder, AppDirectories::applicationSupport() + "/Tavrin/HI/");
    EXPECT_EQ(task.fileName, "Tavrin-Data(HI).zip");
}

TEST_F(ArchiveDownloadTest, ProgressIsSpokenUntilTheDownloadEndsAndOnlyCompletedSucceeds)
{
    // Only `completed` succeeds; `notFound`, `failed` and `cancelled` all end the step with false.
    const std::pair<DownloadStatus, bool> cases[] = {{DownloadStatus::completed, true},
                                                     {DownloadStatus::notFound, false},
                                                     {DownloadStatus::failed, false},
                                                     {DownloadStatus::cancelled, false}};
    for (const auto& [status, succeeds] : cases) {
        SCOPED_TRACE(int(status));
        testing::LogCapture log;
        sync->fetchDataFromServerState.set(FetchDataFromServerState::emptyRecord());
        download("https://content.example.org/zip");
        // Earlier cases' speech stays in the fake, so only the texts after this count are
        // compared.
        const qsizetype spokenBefore = speech.spokenTexts().size();
        // A progress of 0.5 is published unchanged and, once 3000 ms of virtual time have passed,
        // spoken as "50 %".
        fakeDownloader.sendProgress(0.5);
        EXPECT_EQ(sync->downloadMediaProgress.value(), 0.5);
        scheduler.advance(3000);
        EXPECT_EQ(speech.spokenTexts().mid(spokenBefore), QStringList({"50 %"}));
        speech.finishSpeaking();

        fakeDownloader.finish(status);
        // However the download ends, 9000 more ms add no progress text: the count rises by the one
        // "50 %" only.
        scheduler.advance(9000);

        EXPECT_EQ(result, succeeds);
        EXPECT_EQ(speech.spokenTexts().size(), spokenBefore + 1);
        // The success line is logged for `completed` alone.
        EXPECT_EQ(log.allLines().contains("Zip File Downloaded"), succeeds);
    }
}

TEST_F(ArchiveDownloadTest, LeavingTheDownloadCancelsItAndEndsTheStepAsAFailureWithItsProgressSilent)
{
    // With nothing running, leaving reports false and changes nothing.
    EXPECT_FALSE(sync->abandonDownload());
    download("https://content.example.org/zip");
    fakeDownloader.sendProgress(0.1);

    // Leaving a running download reports true, cancels the fake and ends the step with false at
    // once.
    EXPECT_TRUE(sync->abandonDownload());
    EXPECT_FALSE(fakeDownloader.isRunning());
    EXPECT_EQ(result, false);
    // The 0.1 progress sent before leaving is never spoken, even after 9000 ms.
    scheduler.advance(9000);
    EXPECT_TRUE(speech.spokenTexts().isEmpty());
    // The download is already gone, so a second leave finds nothing to end.
    EXPECT_FALSE(sync->abandonDownload());
}

}  // namespace
}  // namespace tavrinex
