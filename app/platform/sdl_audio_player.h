#pragma once

#include "platform/audio_player.h"
#include "platform/lifetime_guard.h"
#include "platform/sdl_audio_output.h"

#include <cstdint>
#include <optional>

namespace tavrinex {

// A player on the shared SDL2_mixer output: decodes off the UI thread, then plays on a channel of
// its own.
class SdlAudioPlayer final : public AudioPlayer {
public:
    explicit SdlAudioPlayer(SdlAudioOutput& output);
    ~SdlAudioPlayer() override;

    void play(QByteArray bytes, PlaybackStarted started = {}) override;
    void playAsset(const QString& assetPath, PlaybackStarted started = {}) override;
    void stop() override;
    void resume(PlaybackStarted started = {}) override;
    void release() override;

    PlayerState state() const override { return state_; }
    void setPlayerState(PlayerState state) override;
    [[nodiscard]] Subscription onPlayerStateChanged(std::function<void(PlayerState)> listener) override;

private:
    void ensureNotReleased() const;
    // Ends the current sound, if any, without reporting a state; later results of it are dropped.
    void silence();
    void decoded(std::uint64_t request, const DecodedSound& sound, const QString& error,
                 const PlaybackStarted& started);
    void report(PlayerState state);

    SdlAudioOutput& output_;
    PlayerState state_ = PlayerState::stopped;
    QByteArray source_;
    std::uint64_t request_ = 0;
    std::optional<SdlAudioOutput::ChannelId> channel_;
    ListenerList<PlayerState> listeners_;
    LifetimeGuard guard_;
};

class SdlAudioPlayerFactory final : public AudioPlayerFactory {
public:
    explicit SdlAudioPlayerFactory(SdlAudioOutput& output) : output_(output) {}
    std::shared_ptr<AudioPlayer> createPlayer() override { return std::make_shared<SdlAudioPlayer>(output_); }

private:
    SdlAudioOutput& output_;
};

}  // namespace tavrinex
