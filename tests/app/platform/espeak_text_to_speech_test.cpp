#include "platform/espeak_text_to_speech.h"
#include "support/event_loop_wait.h"
#include "support/fake_audio_player.h"
#include "support/log_capture.h"
#include "support/real_audio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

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

// Speech in pieces, on a player without sound that the test ends piece by piece.
class PiecewiseSpeechTest : public ::testing::Test {
protected:
    PiecewiseSpeechTest() { reports.attach(speech); }

    // Waits until the player has been given the nth piece and plays it.
    bool playing(std::size_t nth)
    {
        return waitUntil([&] { return player.playedBytes().size() == nth && player.state() == PlayerState::playing; });
    }

    // Returns once every synthesis asked for so far has reported (or been dropped): the
    // synthesiser works in order and reports in order.
    void waitForEarlierSyntheses()
    {
        bool done = false;
        synthesizer.synthesize({QString(), QStringLiteral("en-US"), toEspeakParameters(0.5, 1.0, 1.0)},
                               std::make_shared<std::atomic<bool>>(false), [&](const QByteArray&, const QString&) { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }

    // Three pieces at a length of 20: "First sentence. ", "Second sentence. ", "Third one."
    const QString threePieces = QStringLiteral("First sentence. Second sentence. Third one.");
    QtScheduler scheduler;
    testing::FakeAudioPlayerFactory players{scheduler};
    EspeakSynthesizer synthesizer{scheduler};
    SpeechOutput output;
    EspeakTextToSpeech speech{synthesizer, players, output, 20};
    testing::FakeAudioPlayer& player = *players.players().back();
    Reports reports;
};

TEST_F(PiecewiseSpeechTest, EachPiecePlaysAfterTheOneBeforeAndOneCompletionFollowsTheLast)
{
    speech.speak(threePieces);
    for (std::size_t piece = 1; piece <= 3; ++piece) {
        ASSERT_TRUE(playing(piece)) << piece;
        EXPECT_EQ(reports.completions, 0);
        player.finishPlaying();
    }
    ASSERT_TRUE(waitUntil([&] { return reports.completions == 1; }));
    waitForEarlierSyntheses();
    EXPECT_EQ(player.playedBytes().size(), 3u);
    EXPECT_EQ(reports.completions, 1);
    EXPECT_TRUE(reports.errors.isEmpty());
}

TEST_F(PiecewiseSpeechTest, AStopSilencesThePiecesNotYetPlayed)
{
    speech.speak(threePieces);
    ASSERT_TRUE(playing(1));
    speech.stop();
    waitForEarlierSyntheses();

    EXPECT_EQ(player.state(), PlayerState::stopped);
    EXPECT_EQ(player.playedBytes().size(), 1u);
    EXPECT_EQ(reports.completions, 0);
    EXPECT_TRUE(reports.errors.isEmpty());
}

TEST_F(PiecewiseSpeechTest, APieceThatCannotBePlayedEndsTheUtteranceWithOneError)
{
    speech.speak(threePieces);
    ASSERT_TRUE(playing(1));
    player.failPlaysWith(QStringLiteral("No sound device"));
    player.finishPlaying();
    ASSERT_TRUE(waitUntil([&] { return !reports.errors.isEmpty(); }));
    waitForEarlierSyntheses();

    EXPECT_EQ(reports.errors, QStringList{QStringLiteral("No sound device")});
    EXPECT_EQ(player.playedBytes().size(), 2u);
    EXPECT_EQ(reports.completions, 0);
}

// A field of /proc/self/status, in kB; -1 when it cannot be read.
[[maybe_unused]] long statusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

// A player that ends each sound as soon as it starts and keeps nothing of it, so a long
// utterance goes at the pace of its synthesis. Remembers the largest sound it was given.
class InstantPlayer final : public AudioPlayer {
public:
    explicit InstantPlayer(Scheduler& scheduler) : scheduler_(scheduler) {}

    void play(QByteArray bytes, PlaybackStarted started) override
    {
        largestSound = std::max(largestSound, bytes.size());
        ++plays;
        scheduler_.post(guard_.wrap([this, started = std::move(started)] {
            report(PlayerState::playing);
            if (started)
                started(std::nullopt);
            report(PlayerState::completed);
        }));
    }
    void playAsset(const QString&, PlaybackStarted) override {}
    void stop() override { report(PlayerState::stopped); }
    void resume(PlaybackStarted) override {}
    void release() override { report(PlayerState::released); }
    PlayerState state() const override { return state_; }
    void setPlayerState(PlayerState state) override { report(state); }
    Subscription onPlayerStateChanged(std::function<void(PlayerState)> listener) override
    {
        return listeners_.add(std::move(listener));
    }

    qsizetype largestSound = 0;
    int plays = 0;

private:
    void report(PlayerState state)
    {
        state_ = state;
        listeners_.notify(state);
    }

    Scheduler& scheduler_;
    PlayerState state_ = PlayerState::stopped;
    ListenerList<PlayerState> listeners_;
    LifetimeGuard guard_;
};

class InstantPlayers final : public AudioPlayerFactory {
public:
    explicit InstantPlayers(Scheduler& scheduler) : scheduler_(scheduler) {}
    std::shared_ptr<AudioPlayer> createPlayer() override
    {
        last = std::make_shared<InstantPlayer>(scheduler_);
        return last;
    }
    std::shared_ptr<InstantPlayer> last;

private:
    Scheduler& scheduler_;
};

TEST(LongSpeechTest, A100kBInstructionIsSpokenToItsEndInBoundedMemory)
{
    const QString sentence = QStringLiteral("Press the key under your left index finger, then lift it and wait. ");
    const QString text = sentence.repeated(100'000 / sentence.size() + 1);
    QtScheduler scheduler;
    InstantPlayers players(scheduler);
    EspeakTextToSpeechFactory factory(scheduler, players);
    const auto speech = factory.createSpeech();
    Reports reports;
    reports.attach(*speech);
    // Counts the peak of resident memory from here (Linux 4.0 and later).
    std::ofstream("/proc/self/clear_refs") << "5";

    speech->speak(text);
    ASSERT_TRUE(waitUntil([&] { return reports.completions == 1 || !reports.errors.isEmpty(); }, std::chrono::minutes(4)));

    EXPECT_TRUE(reports.errors.isEmpty());
    EXPECT_GT(players.last->plays, text.size() / kSpeechChunkLength);
    // One piece is some 25 seconds of sound at 22050 samples of two bytes a second.
    EXPECT_LT(players.last->largestSound, 4 * 1024 * 1024);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitiser keeps freed memory in quarantine: its resident figure is its own.
#else
    EXPECT_LT(statusKilobytes("VmHWM"), 100 * 1024) << "peak resident memory in kB";
#endif
}

}  // namespace
}  // namespace tavrinex
