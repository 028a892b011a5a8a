#include "platform/app_directories.h"
#include "platform/diagnostic_log.h"
#include "support/log_capture.h"

#include <QDir>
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

    EXPECT_EQ(AppDirectories::applicationSupport(), support);
    EXPECT_EQ(AppDirectories::downloads(), downloads);
    EXPECT_TRUE(QDir(support).exists());
    EXPECT_TRUE(QDir(downloads).exists());

    qunsetenv("TAVRINEX_SUPPORT_DIR");
    qunsetenv("TAVRINEX_DOWNLOADS_DIR");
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
