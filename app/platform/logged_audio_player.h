#pragma once

#include "platform/audio_player.h"

#include <memory>

namespace tavrinex {

class SoundLog;

// The sound log's line for bytes played from memory: "play <size> bytes sha1 <digest>".
QString playedBytesLine(const QByteArray& bytes);

// A player that writes a line to the sound log for every sound it is asked to play, then hands
// the call on: "play asset <path>" for an application asset, "play <size> bytes sha1 <digest>"
// for a file held in memory (the reader finds the file by its digest), the same line again for
// a resume.
class LoggedAudioPlayer final : public AudioPlayer {
public:
    LoggedAudioPlayer(std::shared_ptr<AudioPlayer> player, SoundLog& log);

    void play(QByteArray bytes, PlaybackStarted started = {}) override;
    void playAsset(const QString& assetPath, PlaybackStarted started = {}) override;
    void stop() override { player_->stop(); }
    void resume(PlaybackStarted started = {}) override;
    void release() override { player_->release(); }

    PlayerState state() const override { return player_->state(); }
    void setPlayerState(PlayerState state) override { player_->setPlayerState(state); }
    [[nodiscard]] Subscription onPlayerStateChanged(std::function<void(PlayerState)> listener) override
    {
        return player_->onPlayerStateChanged(std::move(listener));
    }

private:
    void record(const QString& line);

    std::shared_ptr<AudioPlayer> player_;
    SoundLog& log_;
    QString lastSource_;
};

}  // namespace tavrinex
