/*
 * Plays one sound at a time on the shared output. play hands the bytes to the output's decoder,
 * decoded starts a channel, and the end of that channel reports completed. A request counter ties
 * each decode result and each end to the call that caused it. silence bumps the counter, so
 * results of a stopped, replaced or released sound are dropped. Every state change reaches the
 * listeners through report.
 */
#include "platform/sdl_audio_player.h"

#include "platform/application_asset.h"

#include <utility>

namespace tavrinex {

namespace {

void reportStart(const PlaybackStarted& started, const std::optional<AppError>& error)
{
    if (started)
        started(error);
}

}  // namespace

SdlAudioPlayer::SdlAudioPlayer(SdlAudioOutput& output) : output_(output) {}

SdlAudioPlayer::~SdlAudioPlayer()
{
    guard_.release();
    // A sound still on a channel is halted, and a halted channel never runs its end callback.
    if (channel_)
        output_.halt(*channel_);
}

void SdlAudioPlayer::play(QByteArray bytes, PlaybackStarted started)
{
    ensureNotReleased();
    // Drops any sound that is playing or decoding; the request captured below is the count after
    // this bump.
    silence();
    // Kept so that resume can play the same bytes again.
    source_ = bytes;
    const std::uint64_t request = request_;
    output_.decode(std::move(bytes),
                   guard_.wrap([this, request, started = std::move(started)](const DecodedSound& sound,
                                                                             const QString& error) {
                       decoded(request, sound, error, started);
                   }));
}

void SdlAudioPlayer::playAsset(const QString& assetPath, PlaybackStarted started)
{
    ensureNotReleased();
    QByteArray bytes;
    try {
        bytes = readApplicationAsset(assetPath);
    } catch (const AppError& error) {
        reportStart(started, error);
        return;
    }
    play(std::move(bytes), std::move(started));
}

void SdlAudioPlayer::stop()
{
    ensureNotReleased();
    silence();
    report(PlayerState::stopped);
}

void SdlAudioPlayer::resume(PlaybackStarted started)
{
    ensureNotReleased();
    // Empty when nothing was played yet or the last play had empty bytes; release also clears it,
    // but the check above throws first.
    if (source_.isEmpty()) {
        reportStart(started, AppError(QStringLiteral("The player has no source to resume")));
        return;
    }
    // Resume starts the sound again from the beginning, not from where stop left it.
    play(source_, std::move(started));
}

void SdlAudioPlayer::release()
{
    // A second release does nothing and sends no second notification.
    if (state_ == PlayerState::released)
        return;
    silence();
    source_.clear();
    report(PlayerState::released);
}

void SdlAudioPlayer::setPlayerState(PlayerState state)
{
    ensureNotReleased();
    report(state);
}

Subscription SdlAudioPlayer::onPlayerStateChanged(std::function<void(PlayerState)> listener)
{
    return listeners_.add(std::move(listener));
}

void SdlAudioPlayer::ensureNotReleased() const
{
    if (state_ == PlayerState::released)
        throw AppError(QStringLiteral("The audio player has been released"));
}

void SdlAudioPlayer::silence()
{
    ++request_;
    // channel_ is cleared before the halt; the later end report then carries an old request and
    // returns at once.
    if (channel_)
        output_.halt(*std::exchange(channel_, std::nullopt));
}

void SdlAudioPlayer::decoded(std::uint64_t request, const DecodedSound& sound, const QString& error,
                             const PlaybackStarted& started)
{
    // Example: play bumps the request to 1 and stop bumps it to 2, so the decode result that
    // carries 1 is dropped.
    if (request != request_)
        return;  // stopped, released or replaced meanwhile
    if (!sound) {
        reportStart(started, AppError(error));
        return;
    }
    try {
        channel_ = output_.start(sound, guard_.wrap([this, request] {
            if (request != request_)
                return;
            channel_.reset();
            report(PlayerState::completed);
        }));
    } catch (const AppError& startError) {
        reportStart(started, startError);
        return;
    }
    // playing is reported before started runs, so that callback already sees the state playing.
    report(PlayerState::playing);
    reportStart(started, std::nullopt);
}

void SdlAudioPlayer::report(PlayerState state)
{
    state_ = state;
    listeners_.notify(state);
}

}  // namespace tavrinex
