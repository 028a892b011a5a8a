/*
 * Tests where the app keeps its files and how it logs. Environment variables override the support
 * and downloads folders: downloadsLocation only reports the path, while applicationSupport and
 * downloads also create the folder. isWritable is true only for an existing folder that takes a
 * new file, and it leaves the folder's contents as they were. A log capture keeps developer and
 * standard output lines apart.
 */
#include "platform/app_directories.h"
#include "platform/diagnostic_log.h"
#include "support/log_capture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavrinex;

namespace {

TEST(AppDirectories, EnvironmentOverridesAreUsedAndCreated)
{
    QTemporaryDir root;
    const QString support = root.filePath("profile/support");
    const QString downloads = root.filePath("profile/downloads");
    qputenv("TAVRINEX_SUPPORT_DIR", support.toUtf8());
    qputenv("TAVRINEX_DOWNLOADS_DIR", downloads.toUtf8());

    EXPECT_EQ(AppDirectories::downloadsLocation(), downloads);
    // downloadsLocation must not create the folder; the call to downloads below does.
    EXPECT_FALSE(QDir(downloads).exists());
    EXPECT_EQ(AppDirectories::applicationSupport(), support);
    EXPECT_EQ(AppDirectories::downloads(), downloads);
    EXPECT_TRUE(QDir(support).exists());
    EXPECT_TRUE(QDir(downloads).exists());

    // The variables are unset so later tests in the process use the normal locations.
    qunsetenv("TAVRINEX_SUPPORT_DIR");
    qunsetenv("TAVRINEX_DOWNLOADS_DIR");
}

TEST(AppDirectories, WritableOnlyWhenAFolderTakesANewFileAndWhatItHoldsStays)
{
    QTemporaryDir root;
    const QString folder = root.filePath("support");
    const QString aFile = root.filePath("a file");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile kept(folder + "/preferences.ini");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    QFile file(aFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();

    const struct {
        QString path;
        bool writable;
    } cases[] = {
        {folder, true},
        {aFile, false},
        {aFile + "/support", false},
        {root.filePath("missing"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppDirectories::isWritable(c.path), c.writable) << c.path.toStdString();

    // isWritable leaves no file of its own behind, does not create a missing folder, and leaves
    // existing files unchanged.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"preferences.ini"});
    EXPECT_FALSE(QDir(root.filePath("missing")).exists());
    for (const QString& path : {folder + "/preferences.ini", aFile}) {
        QFile stored(path);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        EXPECT_EQ(stored.readAll(), "kept");
    }
}

TEST(DiagnosticLog, CaptureKeepsChannelsApart)
{
    tavrinex::testing::LogCapture capture;
    logDeveloper("to the developer log");
    logStandardOutput("to standard output");
    EXPECT_EQ(capture.lines(LogChannel::Developer), QStringList{"to the developer log"});
    EXPECT_EQ(capture.lines(LogChannel::StandardOutput), QStringList{"to standard output"});
}

}  // namespace
