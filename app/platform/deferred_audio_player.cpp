/*
 * Makes the real player only when play, playAsset or resume first needs one, then forwards every
 * call to it and relays its states to this player's listeners. Until then state_ stands in for the
 * player's state, and report() both sets it and notifies the listeners. Once real_ exists, state()
 * reads the real player and state_ is no longer updated. When creation fails, real_ stays empty
 * and the next playback call tries again.
 */
#include "platform/deferred_audio_player.h"

#include "platform/scheduler.h"

#include <utility>

namespace tavrinex {

DeferredAudioPlayer::DeferredAudioPlayer(Scheduler& scheduler, std::function<std::shared_ptr<AudioPlayer>()> create)
    : scheduler_(scheduler), create_(std::move(create))
{
}

void DeferredAudioPlayer::play(QByteArray bytes, PlaybackStarted started)
{
    // state() asks the real player once it exists, so a release through either one makes this
    // throw.
    ensureNotReleased();
    if (AudioPlayer* player = realPlayer(started))
        player->play(std::move(bytes), std::move(started));
}

void DeferredAudioPlayer::playAsset(const QString& assetPath, PlaybackStarted started)
{
    ensureNotReleased();
    if (AudioPlayer* player = realPlayer(started))
        player->playAsset(assetPath, std::move(started));
}

void DeferredAudioPlayer::resume(PlaybackStarted started)
{
    ensureNotReleased();
    if (AudioPlayer* player = realPlayer(started))
        player->resume(std::move(started));
}

void DeferredAudioPlayer::stop()
{
    ensureNotReleased();
    // Before a real player exists nothing can be sounding, so stop only reports stopped, once for
    // each call.
    if (real_)
        real_->stop();
    else
        report(PlayerState::stopped);
}

void DeferredAudioPlayer::release()
{
    if (real_)
        real_->release();
    else if (state_ != PlayerState::released)
        report(PlayerState::released);
}

PlayerState DeferredAudioPlayer::state() const { return real_ ? real_->state() : state_; }

void DeferredAudioPlayer::setPlayerState(PlayerState state)
{
    ensureNotReleased();
    if (real_)
        real_->setPlayerState(state);
    else
        report(state);
}

Subscription DeferredAudioPlayer::onPlayerStateChanged(std::function<void(PlayerState)> listener)
{
    return listeners_.add(std::move(listener));
}

AudioPlayer* DeferredAudioPlayer::realPlayer(const PlaybackStarted& started)
{
    if (real_)
        return real_.get();
    try {
        real_ = create_();
    } catch (const AppError& error) {
        // The error is posted instead of reported here, so started runs only after play has
        // returned; the lambda keeps its own copy of started.
        scheduler_.post(guard_.wrap([started, error] {
            if (started)
                started(error);
        }));
        return nullptr;
    }
    // The real player belongs to this one, so its states stop with it.
    realStates_ = real_->onPlayerStateChanged([this](PlayerState state) { listeners_.notify(state); });
    return real_.get();
}

void DeferredAudioPlayer::ensureNotReleased() const
{
    if (state() == PlayerState::released)
        throw AppError(QStringLiteral("The audio player has been released"));
}

void DeferredAudioPlayer::report(PlayerState state)
{
    state_ = state;
    listeners_.notify(state);
}

}  // namespace tavrinex
