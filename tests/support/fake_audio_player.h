#pragma once

#include "platform/audio_player.h"
#include "platform/lifetime_guard.h"
#include "platform/scheduler.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace tavrinex::testing {

// A player without sound. A play starts through the scheduler (as a real decode would) unless
// the test made plays fail; the test ends the sound with finishPlaying().
class FakeAudioPlayer final : public AudioPlayer {
public:
    explicit FakeAudioPlayer(Scheduler& scheduler) : scheduler_(scheduler) {}

    void play(QByteArray bytes, PlaybackStarted started = {}) override;
    void playAsset(const QString& assetPath, PlaybackStarted started = {}) override;
    void stop() override;
    void resume(PlaybackStarted started = {}) override;
    void release() override;
    PlayerState state() const override { return state_; }
    void setPlayerState(PlayerState state) override;
    [[nodiscard]] Subscription onPlayerStateChanged(std::function<void(PlayerState)> listener) override
    {
        return listeners_.add(std::move(listener));
    }

    // The sound reaches its end.
    void finishPlaying();
    // Plays from now on report this error instead of starting; empty to let them start again.
    void failPlaysWith(const QString& error) { playError_ = error; }

    const std::vector<QByteArray>& playedBytes() const { return playedBytes_; }
    const QStringList& playedAssets() const { return playedAssets_; }
    const std::vector<PlayerState>& reportedStates() const { return reportedStates_; }

private:
    void start(PlaybackStarted started);
    void report(PlayerState state);
    void ensureNotReleased() const;

    Scheduler& scheduler_;
    PlayerState state_ = PlayerState::stopped;
    QString playError_;
    std::uint64_t request_ = 0;
    std::vector<QByteArray> playedBytes_;
    QStringList playedAssets_;
    std::vector<PlayerState> reportedStates_;
    ListenerList<PlayerState> listeners_;
    LifetimeGuard guard_;
};

class FakeAudioPlayerFactory final : public AudioPlayerFactory {
public:
    explicit FakeAudioPlayerFactory(Scheduler& scheduler) : scheduler_(scheduler) {}

    std::shared_ptr<AudioPlayer> createPlayer() override
    {
        players_.push_back(std::make_shared<FakeAudioPlayer>(scheduler_));
        players_.back()->failPlaysWith(playError_);
        return players_.back();
    }
    // Players made from now on fail their plays with this error; empty to let them play.
    void failNewPlayersWith(const QString& error) { playError_ = error; }
    const std::vector<std::shared_ptr<FakeAudioPlayer>>& players() const { return players_; }

private:
    Scheduler& scheduler_;
    QString playError_;
    std::vector<std::shared_ptr<FakeAudioPlayer>> players_;
};

}  // namespace tavrinex::testing
