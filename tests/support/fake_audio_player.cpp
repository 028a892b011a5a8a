/*
 * Implements the silent player. play, playAsset and resume record the request and start later
 * through the scheduler, while stop, release, setPlayerState and finishPlaying report a state at
 * once. Each report sets the state, appends it to the reported list and notifies listeners. Once
 * released, every call but release and finishPlaying throws.
 */
#include "support/fake_audio_player.h"

namespace tavrinex::testing {

void FakeAudioPlayer::play(QByteArray bytes, PlaybackStarted started)
{
    ensureNotReleased();
    playedBytes_.push_back(std::move(bytes));
    start(std::move(started));
}

void FakeAudioPlayer::playAsset(const QString& assetPath, PlaybackStarted started)
{
    ensureNotReleased();
    playedAssets_ << assetPath;
    start(std::move(started));
}

void FakeAudioPlayer::stop()
{
    ensureNotReleased();
    ++request_;
    report(PlayerState::stopped);
}

void FakeAudioPlayer::resume(PlaybackStarted started)
{
    ensureNotReleased();
    start(std::move(started));
}

void FakeAudioPlayer::release()
{
    if (state_ == PlayerState::released)
        return;
    ++request_;
    report(PlayerState::released);
}

void FakeAudioPlayer::setPlayerState(PlayerState state)
{
    ensureNotReleased();
    report(state);
}

void FakeAudioPlayer::finishPlaying()
{
    if (state_ == PlayerState::playing)
        report(PlayerState::completed);
}

void FakeAudioPlayer::start(PlaybackStarted started)
{
    const std::uint64_t request = ++request_;
    // The play error is captured when the start is posted, so a later failPlaysWith leaves this
    // play as it was.
    scheduler_.post(guard_.wrap([this, request, started = std::move(started), error = playError_] {
        // Each start, stop and release bumps request_, so a posted start that was overtaken does
        // nothing: play then stop leaves request 1 against request_ 2, and no playing state is
        // reported.
        if (request != request_)
            return;
        if (!error.isEmpty()) {
            if (started)
                started(AppError(error));
            return;
        }
        report(PlayerState::playing);
        if (started)
            started(std::nullopt);
    }));
}

void FakeAudioPlayer::report(PlayerState state)
{
    state_ = state;
    reportedStates_.push_back(state);
    listeners_.notify(state);
}

void FakeAudioPlayer::ensureNotReleased() const
{
    if (state_ == PlayerState::released)
        throw AppError(QStringLiteral("The audio player has been released"));
}

}  // namespace tavrinex::testing
