/*
 * Tests that LoggedAudioServices writes one line to a FileSoundLog for each play or speak request
 * and hands the request on to the fake factories' player or engine. The fixture reads the log file
 * back as lines after each request. Secret speech reaches the engine but is logged as
 * LoggedTextToSpeech::secretUtterance, and soundLogFromEnvironment opens a log for appending only
 * when TAVRINEX_SOUND_LOG names a file that can be opened.
 */
#include "platform/logged_audio_services.h"

#include "platform/logged_text_to_speech.h"
#include "platform/secret_speech.h"
#include "platform/sound_log.h"
#include "support/fake_audio_player.h"
#include "support/fake_text_to_speech.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/virtual_scheduler.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tavrinex {
namespace {

using testing::FakeAudioPlayerFactory;
using testing::FakeTextToSpeechFactory;
using testing::LogCapture;
using testing::VirtualScheduler;

class LoggedAudioServicesTest : public ::testing::Test {
protected:
    // A missing file reads as no lines, and the empty piece after the final newline is dropped so
    // the count equals lines written.
    QStringList logLines() const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    QTemporaryDir folder;
    QString path = folder.filePath("sounds.log");
    VirtualScheduler scheduler;
    FakeAudioPlayerFactory players{scheduler};
    FakeTextToSpeechFactory speech;
    // Held in an optional so a test can close the log and write the file itself; services keeps a
    // reference to it and must not be used after that.
    std::optional<FileSoundLog> log{std::in_place, path};
    LoggedAudioServices services{players, speech, *log};
};

TEST_F(LoggedAudioServicesTest, WritesOneLinePerRequestAndHandsEachOn)
{
    auto player = services.createPlayer();
    auto voice = services.createSpeech();
    struct Case {
        std::function<void()> request;
        QString line;
    };
    // Before any language is set a speak line shows "-" and the rate 0.5; resume logs the same
    // line as the bytes last played.
    const Case cases[] = {
        {[&] { player->playAsset("sound/beep.mp3"); }, "play asset sound/beep.mp3"},
        // The reader finds a content file by its digest: sha1("abc").
        {[&] { player->play(QByteArray("abc")); }, "play 3 bytes sha1 a9993e364706816aba3e25717850c26c9cd0d89d"},
        {[&] { player->resume(); }, "play 3 bytes sha1 a9993e364706816aba3e25717850c26c9cd0d89d"},
        {[&] { voice->speak("Hello"); }, "speak - 0.5 Hello"},
        {[&] {
             voice->setLanguage("mr-IN");
             voice->setSpeechRate(0.3);
             voice->speak(QString::fromUtf8("अ"));
         },
         QString::fromUtf8("speak mr-IN 0.3 अ")},
        // One request stays one line.
        {[&] { voice->speak("two\nlines"); }, "speak mr-IN 0.3 two lines"},
    };
    QStringList expected;
    for (const Case& one : cases) {
        one.request();
        expected << one.line;
        // Checked after each request, so each line must appear as soon as its request runs, not
        // later.
        EXPECT_EQ(logLines(), expected);
    }

    // All requests went through the one player and the one engine each service created.
    EXPECT_EQ(players.players().front()->playedAssets(), QStringList{"sound/beep.mp3"});
    EXPECT_EQ(players.players().front()->playedBytes().front(), QByteArray("abc"));
    const auto& engine = *speech.engines().front();
    EXPECT_EQ(engine.spokenTexts(), QStringList({"Hello", QString::fromUtf8("अ"), "two\nlines"}));
    EXPECT_EQ(engine.language(), "mr-IN");
    EXPECT_EQ(engine.rate(), 0.3);
}

TEST_F(LoggedAudioServicesTest, ASecretIsSpokenButNeverWritten)
{
    auto voice = services.createSpeech();
    voice->setLanguage("en-US");
    speakSecretly(*voice, "pin9");

    EXPECT_EQ(speech.engines().front()->secretTexts(), QStringList{"pin9"});
    // The language and rate are still logged; only the text is replaced.
    EXPECT_EQ(logLines(), QStringList{"speak en-US 0.5 " + LoggedTextToSpeech::secretUtterance});
}

TEST_F(LoggedAudioServicesTest, TheVariableNamesAFileThatIsAppendedTo)
{
    // Closes the fixture's log so this test writes and reads the file alone.
    log.reset();
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly | QIODevice::Text));
        earlier.write("earlier run\n");
    }

    qunsetenv("TAVRINEX_SOUND_LOG");
    EXPECT_EQ(soundLogFromEnvironment(), nullptr);

    LogCapture diagnostics;
    qputenv("TAVRINEX_SOUND_LOG", folder.filePath("missing/sounds.log").toUtf8());
    // A file in a folder that does not exist gives no log and one developer diagnostic.
    EXPECT_EQ(soundLogFromEnvironment(), nullptr);
    EXPECT_EQ(diagnostics.lines(LogChannel::Developer).size(), 1);

    qputenv("TAVRINEX_SOUND_LOG", path.toUtf8());
    auto fromEnvironment = soundLogFromEnvironment();
    // Unset at once so the variable does not leak into other tests.
    qunsetenv("TAVRINEX_SOUND_LOG");
    ASSERT_NE(fromEnvironment, nullptr);
    fromEnvironment->write("play asset sound/beep.mp3");
    // Written after the earlier run's line, so the file is appended to, not truncated.
    EXPECT_EQ(logLines(), QStringList({"earlier run", "play asset sound/beep.mp3"}));
}

}  // namespace
}  // namespace tavrinex
