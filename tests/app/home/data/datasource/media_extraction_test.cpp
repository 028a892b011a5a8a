/*
 * Tests RemoteIsolateDatasource::extractMediaContent through ContentJobTest's run helper. Each
 * test writes a zip, or names a missing one, in the fixture folder, extracts it into target, and
 * checks the reported outcome, the files written and the developer log lines. The cases cover a
 * normal archive, a size limit read from server.ini, and an archive that cannot be read.
 */
#include "content_job_fixture.h"
#include "support/log_capture.h"
#include "support/zip_archive_writer.h"

#include <QFile>
#include <QSettings>

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

using testing::ContentJobTest;
using testing::LogCapture;
using ::testing::Contains;

class MediaExtractionTest : public ContentJobTest {
protected:
    // Returns the outcome the worker hands to its completion; the helper's middle argument is not
    // used.
    Outcome<bool> extract(const QString& archive)
    {
        return run([&](RemoteIsolateDatasource worker, auto, auto completion) {
            worker.extractMediaContent(target, archive, completion);
        });
    }

    // A folder inside the fixture's folder that does not exist before a test; the failure tests
    // check that it is still absent afterwards.
    QString target = folder.filePath("TavrinContent/(HI)/Tavrin-Data(HI)");
};

TEST_F(MediaExtractionTest, ExtractsTheArchiveIntoTheFolder)
{
    const QString archive = folder.filePath("Tavrin-Data(HI).zip");
    testing::writeZipArchive(archive, {{"Hindi/lessons/audios/one.wav", "one"}});

    EXPECT_TRUE(extract(archive).value());
    QFile file(target + "/Hindi/lessons/audios/one.wav");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "one");
}

TEST_F(MediaExtractionTest, TheSizeBoundOfServerIniRefusesALargerArchive)
{
    // A limit of 1000 against a 1001-byte entry: one byte over the limit is enough for the archive
    // to be refused before anything is written.
    QSettings(folder.filePath("server.ini"), QSettings::IniFormat).setValue("max_archive_bytes", "1000");
    const QString archive = folder.filePath("Tavrin-Data(HI).zip");
    testing::writeZipArchive(archive, {{"Hindi/lessons/audios/one.wav", QByteArray(1001, 'a')}});
    LogCapture log;

    EXPECT_FALSE(extract(archive).value());

    EXPECT_THAT(log.lines(LogChannel::Developer), Contains("The archive unpacks to more than 1000 bytes"));
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(MediaExtractionTest, AnArchiveThatCannotBeReadIsReportedAsAFailure)
{
    LogCapture log;
    const QString missing = folder.filePath("missing.zip");

    EXPECT_FALSE(extract(missing).value());

    const QStringList lines = log.lines(LogChannel::Developer);
    // Five lines: the archive path, the target path and the password flag, then an error text,
    // then that same text after a fixed prefix.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.mid(0, 3), QStringList({"\nzipFilePath - " + missing, "\nextractedDataPath - " + target,
                                            "\nisPasswordApplicable - false"}));
    EXPECT_EQ(lines[4], "Exception accur in extracting media " + lines[3]);
    EXPECT_FALSE(QFile::exists(target));
}

}  // namespace
}  // namespace tavrinex
