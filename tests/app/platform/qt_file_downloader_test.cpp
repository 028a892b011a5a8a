// The archive downloader against the fake server, which serves the sample course's archive.
#include "platform/qt_file_downloader.h"

#include "platform/transfer_bounds.h"

#include "fake_server/fake_server.h"
#include "fake_server/sample_course_routes.h"
#include "support/event_loop_wait.h"
#include "support/flooding_server.h"
#include "support/qstring_printer.h"
#include "support/stalling_server.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace tavrinex {
namespace {

// Route of the sample course archive on the fake server, used both for the tasks and for queueing
// error answers.
const std::string archiveRoute = "/media/Tavrin-Data(HI).zip";

// Returns an empty array when the file cannot be opened, so a missing file differs from any
// expected content.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class QtFileDownloaderTest : public ::testing::Test {
protected:
    // A task fetching the archive route into Tavrin/HI under the temporary folder by default;
    // target() is the path that download lands on.
    DownloadTask task(const QString& folderName = "Tavrin/HI") const
    {
        return {QUrl(QString::fromStdString(server->baseUrl() + archiveRoute)), folder.filePath(folderName),
                "Tavrin-Data(HI).zip"};
    }
    QString target() const { return folder.filePath("Tavrin/HI/Tavrin-Data(HI).zip"); }

    // Downloads and waits for the final status.
    DownloadStatus run(const DownloadTask& what)
    {
        // The final status arrives through the completion callback; the optional stays empty until
        // then.
        std::optional<DownloadStatus> status;
        downloader.download(what, [this](double fraction) { fractions.push_back(fraction); },
                            [&](DownloadStatus final) { status = final; });
        // Each poll runs the virtual scheduler's pending tasks, because the downloader queues work
        // there and nothing else runs it.
        EXPECT_TRUE(testing::waitUntil([&] {
            scheduler.runPending();
            return status.has_value();
        }));
        // If the wait times out, reports failed, so the test fails on a status instead of on an
        // empty optional.
        return status.value_or(DownloadStatus::failed);
    }

    // Puts "old archive" at the target, so failing cases can check that the file there is left as
    // it was; the QFile closes as it goes out of scope.
    void placeOldArchive()
    {
        QDir().mkpath(folder.filePath("Tavrin/HI"));
        QFile old(target());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old archive");
    }

    // Held by unique_ptr so a case can reset it and leave nothing listening at its address.
    std::unique_ptr<fake::FakeServer> server = std::make_unique<fake::FakeServer>(testing::testApiKey);
    QTemporaryDir folder;
    testing::VirtualScheduler scheduler;
    // The scheduler is declared before the downloader, so it exists when the downloader is built
    // with it.
    QtFileDownloader downloader{scheduler};
    std::vector<double> fractions;
};

TEST_F(QtFileDownloaderTest, ACompletedDownloadIsTheServedFileWithRisingProgress)
{
    EXPECT_EQ(run(task()), DownloadStatus::completed);

    const QByteArray served = fileBytes(QString::fromStdString(fake::sampleCourseFolder()) + "/HI/Tavrin-Data(HI).zip");
    ASSERT_FALSE(served.isEmpty());
    EXPECT_EQ(fileBytes(target()), served);
    // Only the archive is in the folder: nothing partial or temporary is left behind.
    EXPECT_EQ(QDir(folder.filePath("Tavrin/HI")).entryList(QDir::Files), QStringList({"Tavrin-Data(HI).zip"}));
    ASSERT_FALSE(fractions.empty());
    // Progress fractions never go down and end at exactly 1.0.
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_EQ(fractions.back(), 1.0);
}

TEST_F(QtFileDownloaderTest, AFailedDownloadLeavesTheFileThereAsItWas)
{
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<fake::FakeServer>&)> prepare;
        DownloadStatus status;
    };
    const Case cases[] = {
        {"not found", [](auto& served) { served->enqueueAnswer("GET", archiveRoute, {404, "", "text/plain"}); },
         DownloadStatus::notFound},
        {"server error",
         [](auto& served) { served->enqueueAnswer("GET", archiveRoute, {500, "", "text/plain"}); },
         DownloadStatus::failed},
        // Last: the server goes.
        {"nothing listening", [](auto& served) { served.reset(); }, DownloadStatus::failed},
    };
    // Placed once: each failing case must leave the old archive intact for the next.
    placeOldArchive();
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.name);
        // Built before prepare, because task() reads server->baseUrl(), which is gone once the
        // last case resets the server.
        const DownloadTask what = task();
        failing.prepare(server);
        EXPECT_EQ(run(what), failing.status);
        EXPECT_EQ(fileBytes(target()), "old archive");
        EXPECT_EQ(QDir(folder.filePath("Tavrin/HI")).entryList(QDir::Files), QStringList({"Tavrin-Data(HI).zip"}));
    }
}

TEST_F(QtFileDownloaderTest, AServerThatFallsSilentFailsTheDownloadOnceTheStallLimitPasses)
{
    // The first server sends nothing after accepting; the second sends headers promising 1000
    // bytes and then only a few, so the body never completes.
    const std::pair<const char*, QByteArray> cases[] = {
        {"accepts and never answers", {}},
        {"stops inside the body", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nPK\x03\x04"},
    };
    // A 200 ms stall limit keeps both cases short.
    QtFileDownloader stalling(scheduler, std::chrono::milliseconds(200));
    placeOldArchive();
    for (const auto& [name, sent] : cases) {
        SCOPED_TRACE(name);
        testing::StallingServer silent(sent);
        std::optional<DownloadStatus> status;
        stalling.download({silent.address("Tavrin-Data(HI).zip"), folder.filePath("Tavrin/HI"), "Tavrin-Data(HI).zip"},
                          {}, [&](DownloadStatus final) { status = final; });

        ASSERT_TRUE(testing::waitUntil([&] { return status.has_value(); }));
        EXPECT_EQ(status, DownloadStatus::failed);
        EXPECT_EQ(fileBytes(target()), "old archive");
    }
}

TEST_F(QtFileDownloaderTest, ASlowDownloadThatKeepsComingIsNotCutShort)
{
    // Fifteen bytes, matching the Content-Length the server sends.
    const QByteArray body = "slow but steady";
    // Five times the stall limit in all, but never more than half of it without a byte.
    testing::StallingServer slow("HTTP/1.1 200 OK\r\nContent-Length: 15\r\n\r\n", body, std::chrono::milliseconds(100));
    // With a byte every 100 ms, the 15 bytes take about 1500 ms, five times this 300 ms limit,
    // while no gap reaches it.
    QtFileDownloader patient(scheduler, std::chrono::milliseconds(300));
    std::optional<DownloadStatus> status;
    patient.download({slow.address("Tavrin-Data(HI).zip"), folder.filePath("Tavrin/HI"), "Tavrin-Data(HI).zip"}, {},
                     [&](DownloadStatus final) { status = final; });

    ASSERT_TRUE(testing::waitUntil([&] { return status.has_value(); }));
    EXPECT_EQ(status, DownloadStatus::completed);
    EXPECT_EQ(fileBytes(target()), body);
}

TEST_F(QtFileDownloaderTest, ADownloadFailsOnceAMinuteBringsLessThanTheProgressRuleAsks)
{
    // Enough for the first minute, then a byte every 50 ms: never silent for the stall limit.
    const qint64 length = 4 * kLeastProgressPerWindow;
    testing::StallingServer trickling("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n" +
                                          QByteArray(kLeastProgressPerWindow, 'x'),
                                      QByteArray(1000, 'y'), std::chrono::milliseconds(50));
    // The normal stall limit and a byte every 50 ms keep the stall rule from firing, so only the
    // progress rule can fail this download; its windows are timed on the virtual scheduler, which
    // the test moves with advance.
    QtFileDownloader watched(scheduler, kStalledTransferLimit, scheduler);
    placeOldArchive();
    std::optional<DownloadStatus> status;
    watched.download({trickling.address("Tavrin-Data(HI).zip"), folder.filePath("Tavrin/HI"), "Tavrin-Data(HI).zip"},
                        [this](double fraction) { fractions.push_back(fraction); },
                        [&](DownloadStatus final) { status = final; });
    ASSERT_TRUE(testing::waitUntil([&] { return !fractions.empty() && fractions.back() >= 0.25; }));

    // The first window brought a full kLeastProgressPerWindow, so passing it must not fail the
    // download; the short wait confirms no status came.
    scheduler.advance(kProgressWindow.count());
    testing::waitUntil([&] { return status.has_value(); }, std::chrono::milliseconds(200));
    EXPECT_FALSE(status.has_value());
    // The second window holds only what trickled since, at most a byte per 50 ms of real time, so
    // the rule now fails the download.
    scheduler.advance(kProgressWindow.count());
    ASSERT_TRUE(testing::waitUntil([&] { return status.has_value(); }));
    EXPECT_EQ(status, DownloadStatus::failed);
    EXPECT_EQ(fileBytes(target()), "old archive");
}

TEST_F(QtFileDownloaderTest, ACancelledDownloadEndsAsCancelledAndWritesNothing)
{
    placeOldArchive();
    std::optional<DownloadStatus> status;
    // Cancelled right after download returns, before the scheduler has run anything.
    auto handle = downloader.download(task(), {}, [&](DownloadStatus final) { status = final; });
    handle->cancel();
    ASSERT_TRUE(testing::waitUntil([&] { return status.has_value(); }));

    EXPECT_EQ(status, DownloadStatus::cancelled);
    EXPECT_EQ(fileBytes(target()), "old archive");
}

TEST_F(QtFileDownloaderTest, AFolderThatCannotBeMadeFailsLaterNotDuringTheCall)
{
    // A file named Tavrin stands where the folder has to be made, so Tavrin/HI cannot be created.
    QFile blocker(folder.filePath("Tavrin"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    std::optional<DownloadStatus> status;
    downloader.download(task(), {}, [&](DownloadStatus final) { status = final; });
    // download returns without calling the completion; the failure is reported only once the
    // scheduler's pending tasks run.
    EXPECT_FALSE(status.has_value());

    scheduler.runPending();
    EXPECT_EQ(status, DownloadStatus::failed);
}

TEST_F(QtFileDownloaderTest, TheArchiveIsReadFromTheNetworkNoFasterThanItIsStored)
{
    // The network reads on a thread of its own: were it to read ahead of the thread that writes
    // the file, a fast server would fill memory with what is not stored yet.
    const qint64 length = qint64(128) << 20;
    testing::FloodingServer flooding(
        "HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n",
        length);
    // The callbacks ignore everything; the test only watches how much the server manages to send.
    downloader.download({flooding.address().resolved(QUrl("/Tavrin-Data(HI).zip")), folder.filePath("Tavrin/HI"),
                         "Tavrin-Data(HI).zip"},
                        [](double) {}, [](DownloadStatus) {});
    // Waits until the server has sent something, so the transfer is under way before this thread
    // goes busy.
    ASSERT_TRUE(testing::waitUntil([&flooding] { return flooding.taken() > 0; }));

    // This thread busy, as while it writes a large piece to disk.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // A quarter of the length is 32 MiB; while nothing is stored, the network side must not take
    // that much.
    EXPECT_LT(flooding.taken(), length / 4);
}

}  // namespace
}  // namespace tavrinex
