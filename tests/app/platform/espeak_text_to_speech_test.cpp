#include "platform/espeak_text_to_speech.h"
#include "support/event_loop_wait.h"
#include "support/log_capture.h"
#include "support/real_audio.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

using testing::waitUntil;

// What one speech handle reported.
struct Reports {
    int completions = 0;
    QStringList errors;

    void attach(TextToSpeech& speech)
    {
        speech.setCompletionHandler([this] { ++completions; });
        speech.setErrorHandler([this](const AppError& error) { errors << error.message(); });
    }
};

// A real player that keeps what it was last given to play, so a test can wait on the state of
// the player a speech handle owns and play its utterance again.
class RecordingPlayer final : public AudioPlayer {
public:
    explicit RecordingPlayer(std::shared_ptr<AudioPlayer> player) : player_(std::move(player)) {}

    void play(QByteArray bytes, PlaybackStarted started) override
    {
        lastPlayed = bytes;
        player_->play(std::move(bytes), std::move(started));
    }
    void playAsset(const QString& assetPath, PlaybackStarted started) override
    {
        player_->playAsset(assetPath, std::move(started));
    }
    void stop() override { player_->stop(); }
    void resume(PlaybackStarted started) override { player_->resume(std::move(started)); }
    void release() override { player_->release(); }
    PlayerState state() const override { return player_->state(); }
    void setPlayerState(PlayerState state) override { player_->setPlayerState(state); }
    Subscription onPlayerStateChanged(std::function<void(PlayerState)> listener) override
    {
        return player_->onPlayerStateChanged(std::move(listener));
    }

    QByteArray lastPlayed;

private:
    std::shared_ptr<AudioPlayer> player_;
};

class RecordingPlayers final : public AudioPlayerFactory {
public:
    explicit RecordingPlayers(AudioPlayerFactory& players) : players_(players) {}

    std::shared_ptr<AudioPlayer> createPlayer() override
    {
        auto player = std::make_shared<RecordingPlayer>(players_.createPlayer());
        last = player;
        return player;
    }

    // The player of the speech handle made last.
    std::weak_ptr<RecordingPlayer> last;

private:
    AudioPlayerFactory& players_;
};

class EspeakTextToSpeechTest : public ::testing::Test {
protected:
    EspeakTextToSpeechTest() { reports.attach(*speech); }

    // What `text` sounds like, spoken to its end through a handle of its own.
    QByteArray utteranceOf(const QString& text)
    {
        auto speaker = factory.createSpeech();
        const auto player = players.last.lock();
        Reports spoken;
        spoken.attach(*speaker);
        speaker->speak(text);
        EXPECT_TRUE(waitUntil([&] { return spoken.completions == 1; }));
        return player->lastPlayed;
    }

    testing::RealAudio audio;
    RecordingPlayers players{audio.players};
    EspeakTextToSpeechFactory factory{audio.scheduler, players};
    std::shared_ptr<TextToSpeech> speech = factory.createSpeech();
    std::shared_ptr<RecordingPlayer> speechPlayer = players.last.lock();
    Reports reports;
};

TEST_F(EspeakTextToSpeechTest, EveryCourseLanguageIsSpokenToItsEnd)
{
    const std::pair<QString, QString> cases[] = {
        {"hi-IN", "नमस्ते"}, {"mr-IN", "नमस्कार"}, {"kn-IN", "ನಮಸ್ಕಾರ"}, {"en-US", "Press Enter"}, {"de-DE", "Guten Tag"},
    };
    testing::LogCapture log;
    int expected = 0;
    for (const auto& [language, text] : cases) {
        speech->setLanguage(language);
        speech->setSpeechRate(0.5);
        speech->setPitch(1.1);
        speech->setVolume(1.0);
        speech->speak(text);
        ++expected;
        ASSERT_TRUE(waitUntil([&] { return reports.completions == expected; })) << language.toStdString();
    }
    EXPECT_TRUE(reports.errors.isEmpty());
    EXPECT_TRUE(log.allLines().isEmpty()) << log.allLines().join('\n').toStdString();
}

TEST_F(EspeakTextToSpeechTest, LanguageWithoutVoiceFallsBackWithOneDiagnosticAndCompletes)
{
    testing::LogCapture log;
    speech->setLanguage(QStringLiteral("xx-XX"));
    speech->setSpeechRate(0.3);
    for (int completions = 1; completions <= 2; ++completions) {
        speech->speak(QStringLiteral("a"));
        ASSERT_TRUE(waitUntil([&] { return reports.completions == completions; }));
    }
    EXPECT_EQ(log.lines(LogChannel::Developer).size(), 1);
    EXPECT_TRUE(log.lines(LogChannel::Developer).value(0).contains(QStringLiteral("xx-XX")));
}

TEST_F(EspeakTextToSpeechTest, EmptyTextCompletesAtOnce)
{
    speech->speak(QString());
    ASSERT_TRUE(waitUntil([&] { return reports.completions == 1; }));
}

TEST_F(EspeakTextToSpeechTest, StoppedSpeechReportsNothingThroughAnyHandle)
{
    const QString longText = QStringLiteral("This sentence is long enough to be interrupted while it is spoken.");
    auto other = factory.createSpeech();
    Reports otherReports;
    otherReports.attach(*other);

    speech->speak(longText);  // stopped while it is synthesised
    speech->stop();

    speech->speak(longText);  // stopped while it plays, through another handle
    ASSERT_TRUE(waitUntil([&] { return speechPlayer->state() == PlayerState::playing; }));
    other->stop();
    // Played again from the start, the utterance outlasts both stopped ones.
    ASSERT_TRUE(audio.playPast(speechPlayer->lastPlayed));
    EXPECT_EQ(reports.completions, 0);
    EXPECT_EQ(otherReports.completions, 0);
    EXPECT_TRUE(reports.errors.isEmpty());
}

TEST_F(EspeakTextToSpeechTest, NewSpeechThroughAnotherHandleInterruptsTheFirst)
{
    auto other = factory.createSpeech();
    Reports otherReports;
    otherReports.attach(*other);

    const QString sentence = QStringLiteral("This sentence is interrupted by the next one.");
    const QByteArray sentenceSpoken = utteranceOf(sentence);

    speech->speak(sentence);
    other->speak(QStringLiteral("Next"));
    ASSERT_TRUE(waitUntil([&] { return otherReports.completions == 1; }));
    // Played from the start only now, the sentence outlasts the one that was interrupted.
    ASSERT_TRUE(audio.playPast(sentenceSpoken));
    EXPECT_EQ(reports.completions, 0);
}

TEST_F(EspeakTextToSpeechTest, HandleDroppedWhileSpeakingIsNeverCalled)
{
    bool called = false;
    auto dropped = factory.createSpeech();
    dropped->setCompletionHandler([&] { called = true; });
    dropped->speak(QStringLiteral("Gone"));
    dropped.reset();
    speech->speak(QStringLiteral("Still here"));
    ASSERT_TRUE(waitUntil([&] { return reports.completions == 1; }));
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace tavrinex
