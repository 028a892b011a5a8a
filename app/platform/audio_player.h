#pragma once

#include "platform/app_error.h"
#include "platform/listener_list.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tavrinex {

enum class PlayerState { stopped, playing, paused, completed, released };

// Reports whether a sound started: no error once it plays.
using PlaybackStarted = std::function<void(const std::optional<AppError>& error)>;

// One playback object of a screen or controller. Everything runs on the UI thread; decoding
// happens elsewhere, so no call blocks. State events reach the listeners on the UI thread, one
// per state set (a second play reports "playing" again). A stopped sound reports stopped, never
// completed. After release() every operation throws AppError.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    // Plays an MP3 or WAV file held in memory, replacing whatever this player plays.
    virtual void play(QByteArray bytes, PlaybackStarted started = {}) = 0;
    // Plays a sound shipped with the application, by its asset path ("sound/beep.mp3").
    virtual void playAsset(const QString& assetPath, PlaybackStarted started = {}) = 0;
    virtual void stop() = 0;
    // Plays the last source again from its start.
    virtual void resume(PlaybackStarted started = {}) = 0;
    virtual void release() = 0;

    virtual PlayerState state() const = 0;
    // Reports a state without touching playback, exactly as playback would report it; the
    // lesson marks a player completed when speech has replaced its recording.
    virtual void setPlayerState(PlayerState state) = 0;
    [[nodiscard]] virtual Subscription onPlayerStateChanged(std::function<void(PlayerState)> listener) = 0;
};

class AudioPlayerFactory {
public:
    virtual ~AudioPlayerFactory() = default;
    virtual std::shared_ptr<AudioPlayer> createPlayer() = 0;
};

}  // namespace tavrinex
