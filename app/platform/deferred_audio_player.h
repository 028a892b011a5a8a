#pragma once

#include "platform/audio_player.h"
#include "platform/lifetime_guard.h"

#include <functional>
#include <memory>

namespace tavrinex {

class Scheduler;

// A player that makes its real player only when it first plays (or resumes), so the audio output
// opens with the first sound instead of when a screen prepares its players. Until then it reports
// stop, release and set states itself, as a player with nothing to play does; afterwards it hands
// every call to the real player and passes its states on.
class DeferredAudioPlayer final : public AudioPlayer {
public:
    // `create` throws AppError when no real player can be made; the playback that needed it then
    // reports that error through its PlaybackStarted, after the call has returned.
    DeferredAudioPlayer(Scheduler& scheduler, std::function<std::shared_ptr<AudioPlayer>()> create);

    void play(QByteArray bytes, PlaybackStarted started = {}) override;
    void playAsset(const QString& assetPath, PlaybackStarted started = {}) override;
    void stop() override;
    void resume(PlaybackStarted started = {}) override;
    void release() override;

    PlayerState state() const override;
    void setPlayerState(PlayerState state) override;
    [[nodiscard]] Subscription onPlayerStateChanged(std::function<void(PlayerState)> listener) override;

private:
    // The real player, made on first need; none when it cannot be made (reported to `started`).
    AudioPlayer* realPlayer(const PlaybackStarted& started);
    void ensureNotReleased() const;
    void report(PlayerState state);

    Scheduler& scheduler_;
    std::function<std::shared_ptr<AudioPlayer>()> create_;
    PlayerState state_ = PlayerState::stopped;  // until the real player exists
    ListenerList<PlayerState> listeners_;
    std::shared_ptr<AudioPlayer> real_;
    Subscription realStates_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
