/*
 * Tests archiveByteLimit, which takes the extraction byte limit from TAVRINEX_MAX_ARCHIVE_BYTES,
 * otherwise from max_archive_bytes in server.ini under TAVRINEX_SUPPORT_DIR, otherwise
 * defaultMaxExtractedBytes. A value from either source that is not a positive number gives the
 * default and logs one line. An unusable environment value still wins over a usable file value:
 * "-5" with "5000" gives the default.
 */
#include "core/util/content/archive_byte_limit.h"
#include "core/util/content/zip_extraction.h"
#include "support/log_capture.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

using testing::LogCapture;

TEST(ArchiveByteLimit, TheEnvironmentWinsOverServerIniAndAnUnusableValueGivesTheDefault)
{
    const struct {
        const char* environment;
        const char* file;
        qint64 limit;
        bool warns;
    } cases[] = {
        {nullptr, nullptr, defaultMaxExtractedBytes, false},
        {nullptr, "5000", 5000, false},
        {"7000", "5000", 7000, false},
        {nullptr, "lots", defaultMaxExtractedBytes, true},
        {"0", nullptr, defaultMaxExtractedBytes, true},
        {"-5", "5000", defaultMaxExtractedBytes, true},
    };
    // One shifted left by 30 is 1,073,741,824 bytes.
    EXPECT_EQ(defaultMaxExtractedBytes, qint64(1) << 30);
    for (const auto& setting : cases) {
        SCOPED_TRACE(std::string(setting.environment ? setting.environment : "-") + " / " + (setting.file ? setting.file : "-"));
        // Each case gets a fresh support directory, so no server.ini carries over, and both
        // variables are unset at the end for the next case.
        QTemporaryDir support;
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        if (setting.environment)
            qputenv("TAVRINEX_MAX_ARCHIVE_BYTES", setting.environment);
        if (setting.file)
            QSettings(support.filePath("server.ini"), QSettings::IniFormat).setValue("max_archive_bytes", setting.file);
        // The capture starts after setup, so only the lines archiveByteLimit logs are counted.
        LogCapture log;

        EXPECT_EQ(archiveByteLimit(), setting.limit);
        EXPECT_EQ(log.allLines().size(), setting.warns ? 1 : 0);

        qunsetenv("TAVRINEX_MAX_ARCHIVE_BYTES");
        qunsetenv("TAVRINEX_SUPPORT_DIR");
    }
}

}  // namespace
}  // namespace tavrinex
