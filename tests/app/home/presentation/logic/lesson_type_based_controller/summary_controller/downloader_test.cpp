/*
 * Tests Downloader against a shared test server. It fetches a certificate through a
 * QtFileDownloader on a virtual scheduler, into the downloads folder given by a callback, and
 * saves it under a safe, unused name. A failure prints a line starting with the download-failed
 * prefix on standard output, and the tests count those lines in the captured log. Each test works
 * in a fresh temporary root; the Downloads folder inside it exists only when the test creates it.
 */
#include "home/presentation/logic/lesson_type_based_controller/summary_controller/downloader.h"

#include "fake_server/certificate_routes.h"
#include "platform/qt_file_downloader.h"
#include "support/event_loop_wait.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

class DownloaderTest : public ::testing::Test {
protected:
    // The temporary root must exist before any test makes folders under it.
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString address(const std::string& path) const
    {
        return QString::fromStdString(testing::sharedTestServer().baseUrl() + path);
    }
    QStringList filesInDownloads() const
    {
        // Hidden and system files are listed too, so no stray file in the folder goes unseen; the
        // list is sorted by name.
        return QDir(downloads).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    qsizetype failuresPrinted() const
    {
        const QStringList printed = log.lines(LogChannel::StandardOutput);
        return std::count_if(printed.begin(), printed.end(),
                             [](const QString& line) { return line.startsWith(QString::fromUtf8("❌ Download failed: ")); });
    }
    bool failurePrinted() const { return failuresPrinted() > 0; }

    QTemporaryDir root;
    // Members are built in declaration order: root before this path, scheduler before files, files
    // before downloader.
    QString downloads = root.filePath("Downloads");
    testing::VirtualScheduler scheduler;
    QtFileDownloader files{scheduler};
    // Downloader asks for the folder through this callback, which returns the current downloads
    // member.
    Downloader downloader{files, [this] { return downloads; }};
    testing::LogCapture log;
};

TEST_F(DownloaderTest, TheFileLandsUnderItsSafeNameAndASecondCopyBesideIt)
{
    ASSERT_TRUE(QDir().mkpath(downloads));
    // The "/" in the name becomes "_". A second download of the same file lands as "(1)", listed
    // first by name.
    downloader.downloadFile(address(fake::certificatePath), "Asha/Patil.pdf");
    ASSERT_TRUE(testing::waitUntil([&] { return filesInDownloads() == QStringList{"Asha_Patil.pdf"}; }));
    downloader.downloadFile(address(fake::certificatePath), "Asha/Patil.pdf");
    ASSERT_TRUE(testing::waitUntil(
        [&] { return filesInDownloads() == QStringList({"Asha_Patil (1).pdf", "Asha_Patil.pdf"}); }));

    for (const QString& name : filesInDownloads()) {
        QFile file(QDir(downloads).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Both copies must hold the sample certificate byte for byte.
        EXPECT_EQ(file.readAll().toStdString(), fake::sampleCertificate());
    }
    EXPECT_FALSE(failurePrinted());
}

TEST_F(DownloaderTest, EveryLearnersNameGivesOnePdfInsideDownloads)
{
    const struct {
        QString name;
        QString file;
    } cases[] = {
        {"Asha Patil", "Asha Patil.pdf"},
        {QString(300, u'a'), QString(196, u'a') + ".pdf"},
        {QString(195, u'a') + " Patil", QString(195, u'a') + ".pdf"},
        {"Asha. . ", "Asha.pdf"},
        {"../Asha", ".._Asha.pdf"},
        {"", ".pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ASSERT_TRUE(QDir(downloads).removeRecursively() && QDir().mkpath(downloads));
        downloader.downloadFile(address(fake::certificatePath), c.name + ".pdf");
        EXPECT_TRUE(testing::waitUntil([&] { return filesInDownloads() == QStringList{c.file}; }))
            << filesInDownloads().join(" | ").toStdString();
        // Nothing may be written into the root beside the Downloads folder.
        EXPECT_TRUE(QDir(root.path()).entryList(QDir::Files).isEmpty());  // nothing beside the folder
    }
    EXPECT_FALSE(failurePrinted());
}

TEST_F(DownloaderTest, AFailedDownloadIsPrintedAndLeavesNoFile)
{
    ASSERT_TRUE(QDir().mkpath(downloads));
    // A path the server does not serve: a failure is printed and no file, partial or whole, is
    // left.
    downloader.downloadFile(address("/media/no-such-certificate.pdf"), "Asha.pdf");
    ASSERT_TRUE(testing::waitUntil([&] { return failurePrinted(); }));
    EXPECT_TRUE(filesInDownloads().isEmpty());
}

TEST_F(DownloaderTest, NothingIsFetchedWithoutADownloadsFolderOrFromAnotherKindOfAddress)
{
    // With no Downloads folder, a failure is printed, the folder is not created, and
    // getDownloadPath reports nothing.
    downloader.downloadFile(address(fake::certificatePath), "Asha.pdf");
    scheduler.runPending();
    EXPECT_TRUE(failurePrinted());
    EXPECT_FALSE(QFileInfo::exists(downloads));
    EXPECT_EQ(downloader.getDownloadPath(), std::nullopt);

    ASSERT_TRUE(QDir().mkpath(downloads));
    // A file address, an ftp address and plain text each print exactly one failure and fetch
    // nothing.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/certificate.pdf", "not an address"}) {
        const qsizetype before = failuresPrinted();
        downloader.downloadFile(url, "Asha.pdf");
        scheduler.runPending();
        EXPECT_EQ(failuresPrinted(), before + 1) << url;
    }
    EXPECT_TRUE(filesInDownloads().isEmpty());
}

}  // namespace
}  // namespace tavrinex
