#include "platform/lazy_audio_services.h"

#include "support/fake_audio_player.h"
#include "support/fake_text_to_speech.h"
#include "support/qstring_printer.h"
#include "support/virtual_scheduler.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tavrinex {
namespace {

using testing::FakeAudioPlayer;
using testing::FakeAudioPlayerFactory;
using testing::FakeTextToSpeech;
using testing::FakeTextToSpeechFactory;
using testing::VirtualScheduler;

// Keeps its factories as public fields so tests can inspect every player and engine created
// through the module.
class FakeAudioModule final : public AudioModule {
public:
    // The player factory is built with the scheduler handed to the loader, which is the fixture's
    // VirtualScheduler.
    explicit FakeAudioModule(Scheduler& scheduler) : players_(scheduler) {}
    AudioPlayerFactory& players() override { return players_; }
    TextToSpeechFactory& speech() override { return speech_; }

    FakeAudioPlayerFactory players_;
    FakeTextToSpeechFactory speech_;
};

class LazyAudioServicesTest : public ::testing::Test {
protected:
    // Every call, failing or not, bumps loads; module is a non-owning pointer into the returned
    // object and stays valid only while the receiver of the unique_ptr keeps it.
    LazyAudioServices::Loader loader()
    {
        return [this](Scheduler& scheduler) -> std::unique_ptr<AudioModule> {
            ++loads;
            // Throwing here simulates a library that cannot load; the failure tests expect this
            // exact message to reach the start callback or error handler.
            if (!loadError.isEmpty())
                throw AppError(loadError);
            auto created = std::make_unique<FakeAudioModule>(scheduler);
            module = created.get();
            return created;
        };
    }
    // Pushes "" for a successful start and the error message otherwise, so one vector records both
    // outcomes in call order.
    PlaybackStarted recordStart()
    {
        return [this](const std::optional<AppError>& error) { startErrors.push_back(error ? error->message() : ""); };
    }
    // Needs a prior load, since module starts null; at() throws for an index past the players made
    // so far, so a missing real player fails the test instead of reading garbage.
    FakeAudioPlayer& realPlayer(std::size_t index = 0) const { return *module->players_.players().at(index); }
    FakeTextToSpeech& realSpeech(std::size_t index = 0) const { return *module->speech_.engines().at(index); }

    VirtualScheduler scheduler;
    int loads = 0;
    QString loadError;
    FakeAudioModule* module = nullptr;
    // Declared after scheduler so the reference it takes names a constructed object; the loader
    // reads loads, loadError and module only when it is called.
    LazyAudioServices audio{scheduler, loader()};
    std::vector<QString> startErrors;
};

TEST_F(LazyAudioServicesTest, APlayerReportsItsOwnStatesUntilItFirstPlays)
{
    auto player = audio.createPlayer();
    std::vector<PlayerState> states;
    Subscription subscription = player->onPlayerStateChanged([&](PlayerState state) { states.push_back(state); });

    player->stop();
    player->setPlayerState(PlayerState::completed);
    EXPECT_EQ(player->state(), PlayerState::completed);
    player->release();
    player->release();
    // Three events for four calls: the second release reports nothing.
    EXPECT_EQ(states, (std::vector<PlayerState>{PlayerState::stopped, PlayerState::completed, PlayerState::released}));
    EXPECT_THROW(player->play("bytes"), AppError);
    EXPECT_THROW(player->stop(), AppError);
    // None of the calls before the first playback loaded the module.
    EXPECT_EQ(loads, 0);
}

TEST_F(LazyAudioServicesTest, TheFirstPlaybackLoadsTheModuleOnceAndThenEverythingGoesToTheRealPlayer)
{
    const struct {
        const char* name;
        void (*firstPlayback)(AudioPlayer& player, PlaybackStarted started);
    } cases[] = {
        {"play", [](AudioPlayer& player, PlaybackStarted started) { player.play("bytes", std::move(started)); }},
        {"asset", [](AudioPlayer& player, PlaybackStarted started) { player.playAsset("sound/beep.mp3", std::move(started)); }},
        {"resume", [](AudioPlayer& player, PlaybackStarted started) { player.resume(std::move(started)); }},
    };
    // Each kind of first playback runs on its own services with loads reset, since the fixture's
    // audio member would already hold a loaded module after the first case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LazyAudioServices services(scheduler, loader());
        loads = 0;
        auto player = services.createPlayer();
        auto other = services.createPlayer();
        std::vector<PlayerState> states;
        Subscription subscription = player->onPlayerStateChanged([&](PlayerState state) { states.push_back(state); });
        player->stop();

        startErrors.clear();
        c.firstPlayback(*player, recordStart());
        EXPECT_EQ(loads, 1);
        ASSERT_EQ(module->players_.players().size(), 1u);  // the other player made none yet
        // Even a successful start is reported only once pending tasks run.
        scheduler.runPending();
        EXPECT_EQ(startErrors, std::vector<QString>{""});
        realPlayer().finishPlaying();
        player->setPlayerState(PlayerState::paused);
        player->stop();
        EXPECT_EQ(realPlayer().reportedStates().back(), PlayerState::stopped);
        player->release();
        EXPECT_EQ(realPlayer().state(), PlayerState::released);
        EXPECT_EQ(player->state(), PlayerState::released);

        // A second player's first playback reuses the loaded module: loads stays 1 and its real
        // player is index 1.
        other->play("other bytes");
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(realPlayer(1).playedBytes(), std::vector<QByteArray>{"other bytes"});
        // The state the player reported itself, then the real player's.
        EXPECT_EQ(states.front(), PlayerState::stopped);
        EXPECT_EQ(std::vector<PlayerState>(states.begin() + 1, states.end()), realPlayer().reportedStates());
    }
}

TEST_F(LazyAudioServicesTest, AModuleThatCannotLoadFailsThePlaybackAfterTheCallAndIsTriedAgain)
{
    loadError = "The audio library cannot be loaded: missing";
    auto player = audio.createPlayer();
    player->play("bytes", recordStart());
    // The failure is not reported from inside play itself.
    EXPECT_TRUE(startErrors.empty());
    scheduler.runPending();
    EXPECT_EQ(startErrors, std::vector<QString>{loadError});
    EXPECT_EQ(player->state(), PlayerState::stopped);

    // Nothing is reported once the player is gone.
    auto dropped = audio.createPlayer();
    dropped->play("bytes", recordStart());
    // Destroying the player before the scheduler runs drops its pending failure report.
    dropped.reset();
    scheduler.runPending();
    EXPECT_EQ(startErrors.size(), 1u);

    loadError.clear();
    player->play("bytes", recordStart());
    // Three attempts: the first failing play, the dropped player's failing play and this one; a
    // failed load is not remembered, so each playback tries again.
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(realPlayer().playedBytes(), std::vector<QByteArray>{"bytes"});
}

// Settings and handlers given before the first speak are applied to the real engine once it is
// made, settings never given keep the engine's own values, and later calls go straight to the
// engine.
TEST_F(LazyAudioServicesTest, SpeechKeepsItsSettingsAndHandlersUntilItFirstSpeaks)
{
    auto speech = audio.createSpeech();
    int completions = 0;
    QStringList errors;
    speech->setLanguage("hi-IN");
    speech->setSpeechRate(0.3);
    speech->setCompletionHandler([&] { ++completions; });
    speech->stop();  // nothing can be speaking yet
    EXPECT_EQ(loads, 0);

    speech->speak("namaste");
    // ASSERT rather than EXPECT, since realSpeech dereferences module and would crash without a
    // load.
    ASSERT_EQ(loads, 1);
    FakeTextToSpeech& real = realSpeech();
    EXPECT_EQ(real.language(), "hi-IN");
    EXPECT_EQ(real.rate(), 0.3);
    EXPECT_EQ(real.pitch(), 1.0);  // never set: the engine's own
    EXPECT_EQ(real.spokenTexts(), QStringList{"namaste"});

    // Once loaded, setters and handlers reach the real engine at once.
    speech->setVolume(0.5);
    speech->setErrorHandler([&](const AppError& error) { errors << error.message(); });
    EXPECT_EQ(real.volume(), 0.5);
    real.finishSpeaking();
    real.failSpeaking("no voice");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(errors, QStringList{"no voice"});
}

TEST_F(LazyAudioServicesTest, StoppingAnySpeechOnceTheModuleIsLoadedSilencesTheEngine)
{
    auto speaking = audio.createSpeech();
    auto silent = audio.createSpeech();
    speaking->speak("first");
    silent->stop();
    // Two engines: stop on a speech that never spoke makes its own real engine from the loaded
    // module and stops it, with no further load.
    ASSERT_EQ(module->speech_.engines().size(), 2u);
    EXPECT_EQ(realSpeech(1).stopCount(), 1);
    EXPECT_EQ(loads, 1);
}

// A load failure during speak reaches the error handler only after the scheduler runs, and a stop
// before that cancels the report.
TEST_F(LazyAudioServicesTest, SpeechWhoseModuleCannotLoadReportsTheErrorUnlessStoppedFirst)
{
    loadError = "The audio library cannot be loaded: missing";
    auto speech = audio.createSpeech();
    QStringList errors;
    speech->setErrorHandler([&](const AppError& error) { errors << error.message(); });
    speech->speak("one");
    EXPECT_TRUE(errors.isEmpty());
    scheduler.runPending();
    EXPECT_EQ(errors, QStringList{loadError});

    // loadError is still set, so this load fails too; the stop that follows keeps its error from
    // being reported, leaving one error.
    speech->speak("two");
    speech->stop();
    scheduler.runPending();
    EXPECT_EQ(errors.size(), 1);
}

}  // namespace
}  // namespace tavrinex
