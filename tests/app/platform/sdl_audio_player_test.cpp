/*
 * Tests the SDL-backed AudioPlayer with real sound output, recording every state change the
 * fixture's player reports in order. Sounds come from memory, as an mp3 asset read into bytes or a
 * generated WAV tone, or from the shipped asset by name. The cases cover playing to completion,
 * restarting with resume, stopping before and during playback, unplayable sources, state set by
 * the application, release and its aftermath, a player destroyed mid-play and fifty plays in a
 * row.
 */
#include "platform/application_asset.h"
#include "support/event_loop_wait.h"
#include "support/real_audio.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tavrinex {
namespace {

using namespace std::chrono_literals;
using testing::RealAudio;
using testing::toneWav;
using testing::waitUntil;

class SdlAudioPlayerTest : public ::testing::Test {
protected:
    // audio is declared before player, so it exists when the player is created from it; the
    // subscription records every state in order.
    SdlAudioPlayerTest() : player(audio.players.createPlayer())
    {
        subscription = player->onPlayerStateChanged([this](PlayerState state) { states.push_back(state); });
    }

    // Returns a start callback that marks the start as reported and keeps its error message, empty
    // when there was none.
    PlaybackStarted recordStart()
    {
        return [this](const std::optional<AppError>& error) {
            started = true;
            startError = error ? error->message() : QString();
        };
    }

    RealAudio audio;
    std::shared_ptr<AudioPlayer> player;
    Subscription subscription;
    std::vector<PlayerState> states;
    bool started = false;
    QString startError;
};

TEST_F(SdlAudioPlayerTest, SoundsHeldInMemoryPlayToTheirEnd)
{
    const QByteArray mp3 = readApplicationAsset(QStringLiteral("sound/beep.mp3"));
    // Both an mp3 asset and a generated 100 ms WAV tone must play to their end.
    for (const QByteArray& bytes : {mp3, toneWav(100ms)}) {
        states.clear();
        player->play(bytes, recordStart());
        // Two states: playing, then completed.
        ASSERT_TRUE(waitUntil([&] { return states.size() == 2; }));
        EXPECT_EQ(startError, QString());
        EXPECT_EQ(states, (std::vector<PlayerState>{PlayerState::playing, PlayerState::completed}));
    }
}

TEST_F(SdlAudioPlayerTest, ShippedSoundPlaysAndResumeStartsItAgain)
{
    player->playAsset(QStringLiteral("sound/beep.mp3"));
    ASSERT_TRUE(waitUntil([&] { return player->state() == PlayerState::completed; }));
    // After completion, resume plays from the start again, giving a second playing and completed
    // pair.
    player->resume();
    ASSERT_TRUE(waitUntil([&] { return states.size() == 4; }));
    EXPECT_EQ(states, (std::vector<PlayerState>{PlayerState::playing, PlayerState::completed, PlayerState::playing,
                                                PlayerState::completed}));
}

TEST_F(SdlAudioPlayerTest, StopReportsStoppedAndNeverCompleted)
{
    player->play(toneWav(300ms));
    ASSERT_TRUE(waitUntil([&] { return player->state() == PlayerState::playing; }));
    player->stop();
    // Waits past the tone's length, so a completed that was still coming would have been recorded.
    ASSERT_TRUE(audio.playPast(toneWav(300ms)));
    EXPECT_EQ(states, (std::vector<PlayerState>{PlayerState::playing, PlayerState::stopped}));

    // Stopped while still decoding: it never starts.
    states.clear();
    player->play(toneWav(100ms));
    player->stop();
    ASSERT_TRUE(audio.playPast(toneWav(100ms)));
    // Only stopped: the player never reported playing.
    EXPECT_EQ(states, std::vector<PlayerState>{PlayerState::stopped});
}

TEST_F(SdlAudioPlayerTest, UnplayableSourcesReportAnErrorAndNoState)
{
    // Bytes that are not audio, empty bytes and a missing asset.
    const std::vector<std::function<void()>> plays{
        [&] { player->play(QByteArray("this is not a sound"), recordStart()); },
        [&] { player->play(QByteArray(), recordStart()); },
        [&] { player->playAsset(QStringLiteral("sound/none.mp3"), recordStart()); },
    };
    for (const auto& play : plays) {
        started = false;
        play();
        ASSERT_TRUE(waitUntil([&] { return started; }));
        EXPECT_FALSE(startError.isEmpty());
    }
    // None of the failed starts changed the player's state.
    EXPECT_TRUE(states.empty());
}

TEST_F(SdlAudioPlayerTest, StateSetByTheApplicationIsReportedAndReleaseEndsUse)
{
    player->setPlayerState(PlayerState::completed);
    // Checked without waiting, so setting the state notifies subscribers before the call returns.
    EXPECT_EQ(states, std::vector<PlayerState>{PlayerState::completed});

    player->play(toneWav(300ms));
    player->release();
    // A second release adds no second released state.
    player->release();
    ASSERT_TRUE(audio.playPast(toneWav(300ms)));
    EXPECT_EQ(states, (std::vector<PlayerState>{PlayerState::completed, PlayerState::released}));
    // After release, play, setPlayerState and stop all throw AppError.
    EXPECT_THROW(player->play(toneWav(10ms)), AppError);
    EXPECT_THROW(player->setPlayerState(PlayerState::completed), AppError);
    EXPECT_THROW(player->stop(), AppError);
}

TEST_F(SdlAudioPlayerTest, PlayerDestroyedWhilePlayingHearsNothingMore)
{
    auto other = audio.players.createPlayer();
    bool reported = false;
    auto otherSubscription = other->onPlayerStateChanged([&](PlayerState) { reported = true; });
    other->play(toneWav(50ms), [&](const std::optional<AppError>&) { reported = true; });
    // Destroyed before its 50 ms tone ends; neither its state subscription nor its start callback
    // may fire while the other player plays to completion.
    other.reset();
    player->play(toneWav(100ms));
    ASSERT_TRUE(waitUntil([&] { return player->state() == PlayerState::completed; }));
    EXPECT_FALSE(reported);
}

TEST_F(SdlAudioPlayerTest, FiftyPlaysInARowEachComplete)
{
    const QByteArray mp3 = readApplicationAsset(QStringLiteral("sound/beep.mp3"));
    int completed = 0;
    // Adds 1 for each completed state, since the bool converts to 0 or 1.
    auto counter = player->onPlayerStateChanged([&](PlayerState state) { completed += state == PlayerState::completed; });
    for (int play = 1; play <= 50; ++play) {
        player->play(mp3);
        // Each play must complete before the next begins, so the count equals the play's number.
        ASSERT_TRUE(waitUntil([&] { return completed == play; })) << "play " << play;
    }
}

}  // namespace
}  // namespace tavrinex
