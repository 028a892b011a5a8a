#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The program does not link the audio library: it loads it on the first sound or utterance.
TEST(AudioModuleLoader, AProgramWithoutTheAudioLibraryLoadsItAndPlays)
{
    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + "/audio_module_program", {});
    ASSERT_TRUE(program.waitForFinished(60'000)) << "the program did not end";
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), "played") << errors.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
}

}  // namespace
