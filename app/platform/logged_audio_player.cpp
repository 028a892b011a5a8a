/*
 * Forwards every call to the wrapped player; play and playAsset first write a line to the sound
 * log through record, which also keeps that line in lastSource_ for resume to write again.
 */
#include "platform/logged_audio_player.h"

#include "platform/sound_log.h"

#include <QCryptographicHash>

#include <utility>

namespace tavrinex {

QString playedBytesLine(const QByteArray& bytes)
{
    // For example, three bytes give "play 3 bytes sha1 " followed by the 40 hex digits of their
    // SHA-1.
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
    return QStringLiteral("play %1 bytes sha1 %2").arg(bytes.size()).arg(QString::fromLatin1(digest));
}

LoggedAudioPlayer::LoggedAudioPlayer(std::shared_ptr<AudioPlayer> player, SoundLog& log)
    : player_(std::move(player)), log_(log)
{
}

void LoggedAudioPlayer::play(QByteArray bytes, PlaybackStarted started)
{
    // The line is built from bytes before they are moved into the player below.
    record(playedBytesLine(bytes));
    player_->play(std::move(bytes), std::move(started));
}

void LoggedAudioPlayer::playAsset(const QString& assetPath, PlaybackStarted started)
{
    record(QStringLiteral("play asset ") + assetPath);
    player_->playAsset(assetPath, std::move(started));
}

void LoggedAudioPlayer::resume(PlaybackStarted started)
{
    // A resume plays the last source again; the player itself answers one without a source.
    if (!lastSource_.isEmpty())
        log_.write(lastSource_);
    player_->resume(std::move(started));
}

void LoggedAudioPlayer::record(const QString& line)
{
    lastSource_ = line;
    log_.write(line);
}

}  // namespace tavrinex
