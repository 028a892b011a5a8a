/*
 * Starts own_libraries_program, built beside this test binary, with a one-file zip archive and an
 * output folder, then checks that it printed "done", exited with 0 and extracted the file byte for
 * byte. Its standard error is attached to failure messages so a failing library load shows its
 * cause.
 */
#include "support/zip_archive_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The program does not link the audio, keychain and archive libraries: it loads them on first use.
TEST(LibraryLoader, AProgramWithoutItsOwnLibrariesLoadsThemToPlaySpeakAskAndExtract)
{
    QTemporaryDir work;
    const QString archive = work.filePath("course.zip");
    tavrinex::testing::writeZipArchive(archive, {{"hindi/tune.mp3", "tune bytes"}});

    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + "/own_libraries_program", {archive, work.filePath("out")});
    // A program that hangs fails after 60 seconds instead of blocking the test run.
    ASSERT_TRUE(program.waitForFinished(60'000)) << "the program did not end";
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), "done") << errors.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
    QFile extracted(work.filePath("out/hindi/tune.mp3"));
    ASSERT_TRUE(extracted.open(QIODevice::ReadOnly));
    EXPECT_EQ(extracted.readAll(), "tune bytes");
}

}  // namespace
