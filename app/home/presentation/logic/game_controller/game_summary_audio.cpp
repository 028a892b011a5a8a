/*
 * Chains the summary's sounds: after startDelay the grade is spoken in English, then the side
 * sound plays, then the encouragement recording, with the encouragement text spoken in the course
 * voice if the recording fails. The side player's state listener moves the chain on only while
 * sideSoundArmed_ is set, so a stopped or restarted side sound does not start the message.
 * Callbacks are wrapped in guard_, and dispose releases it before cancelling and releasing the
 * rest.
 */
#include "home/presentation/logic/game_controller/game_summary_audio.h"

#include "core/resource/audios.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_services.h"
#include "platform/app_error.h"
#include "platform/diagnostic_log.h"
#include "platform/error_text.h"

namespace tavrinex {
namespace {

// The grade is always announced in English, whatever the course speaks.
SpeechSettings englishSpeech()
{
    SpeechSettings settings = courseSpeechSettings();
    // The bool argument is ignored; the language is always en-US.
    settings.language = [](bool) { return QStringLiteral("en-US"); };
    settings.wait = std::chrono::milliseconds(0);
    return settings;
}

SpeechSettings courseSpeech()
{
    SpeechSettings settings = courseSpeechSettings();
    settings.wait = std::chrono::milliseconds(0);
    return settings;
}

// Skips players already released, so disposing twice does not stop or release a player again.
void releaseIfLive(const std::shared_ptr<AudioPlayer>& player)
{
    if (player->state() != PlayerState::released) {
        player->stop();
        player->release();
    }
}

}  // namespace

GameSummaryAudio::GameSummaryAudio(LessonServices& services, ContentFileReader read, QString documentDirectory)
    : scheduler_(services.scheduler),
      read_(std::move(read)),
      documentDirectory_(std::move(documentDirectory)),
      messageAudioPlayer_(services.audioPlayers.createPlayer()),
      sideAudioPlayer_(services.audioPlayers.createPlayer()),
      messageTts_(services.scheduler, services.speech, courseSpeech()),
      scoreTts_(services.scheduler, services.speech, englishSpeech())
{
    sideListener_ =
        sideAudioPlayer_->onPlayerStateChanged(guard_.wrap([this](PlayerState state) { onSidePlayerState(state); }));
}

GameSummaryAudio::~GameSummaryAudio() { dispose(); }

// Silences the players and the message, disarms the side sound so a late completion cannot start
// the message, and replaces any pending start, so two quick calls start the chain once.
void GameSummaryAudio::playAudios()
{
    messageTts_.stop();
    stopIfLive(messageAudioPlayer_);
    stopIfLive(sideAudioPlayer_);
    sideSoundArmed_ = false;
    startTimer_.cancel();
    startTimer_ = scheduler_.runAfter(startDelay, guard_.wrap([this] { playTestScoreAudio(true); }));
}

// With playSideAfter false (F2 on the summary), only the grade is spoken; with true, the side
// sound follows its completion.
void GameSummaryAudio::playTestScoreAudio(bool playSideAfter)
{
    scoreTts_.stop();
    messageTts_.stop();
    // A grade that cannot be spoken completes at once, so the side sound still follows.
    scoreTts_.speak({.text = QStringLiteral("Test Score : ") + score_.scoreGrade,
                     .onDone = guard_.wrap([this, playSideAfter] {
                         if (playSideAfter)
                             playSideAudio();
                     })});
}

// Does nothing once released; the side sound is armed before play so its completion leads to the
// message, while an empty side sound, a read failure or a play error disarms it and goes straight
// to the message.
void GameSummaryAudio::playSideAudio()
{
    if (sideAudioPlayer_->state() == PlayerState::released)
        return;
    sideAudioPlayer_->stop();
    sideSoundArmed_ = true;
    try {
        // An empty side sound is thrown so it takes the same catch path as a failed read.
        if (score_.sideSound.isEmpty())
            throw AppError("No side sound for this grade");
        sideAudioPlayer_->play(read_(documentDirectory_ + Audios::soundConfigurationAudiosPath(), score_.sideSound),
                               guard_.wrap([this](const std::optional<AppError>& error) {
                                   if (error)
                                       sideAudioFailed(QString::fromUtf8(error->what()));
                               }));
    } catch (...) {
        sideAudioFailed(errorText(std::current_exception()));
    }
}

void GameSummaryAudio::sideAudioFailed(const QString& error)
{
    sideSoundArmed_ = false;
    logDeveloper(QStringLiteral("error in playing side audio in game summary ") + error);
    playMessageAudio();
}

// Only a completion while armed moves on, and it disarms first, so one side sound leads to one
// message.
void GameSummaryAudio::onSidePlayerState(PlayerState state)
{
    if (state != PlayerState::completed || !sideSoundArmed_)
        return;
    sideSoundArmed_ = false;
    playMessageAudio();
}

// Nothing follows the message's end; a released player returns early, and a failure falls back to
// speaking the text.
void GameSummaryAudio::playMessageAudio()
{
    if (messageAudioPlayer_->state() == PlayerState::released)
        return;
    messageAudioPlayer_->stop();
    try {
        messageAudioPlayer_->play(
            read_(documentDirectory_ + Audios::messageInstructionAudiosPath(), score_.encouragementAudio),
            guard_.wrap([this](const std::optional<AppError>& error) {
                if (error)
                    messageAudioFailed(QString::fromUtf8(error->what()));
            }));
    } catch (...) {
        messageAudioFailed(errorText(std::current_exception()));
    }
}

void GameSummaryAudio::messageAudioFailed(const QString& error)
{
    logDeveloper(QStringLiteral("error in playing message audio in game summary ") + error);
    messageTts_.stop();
    messageTts_.speak({.text = score_.encouragementText});
}

// Unlike disposeAudioObjects, the players stay usable, and the pending start and the grade's
// speech are left running.
void GameSummaryAudio::stopAudios()
{
    messageTts_.stop();
    stopIfLive(messageAudioPlayer_);
    stopIfLive(sideAudioPlayer_);
    sideSoundArmed_ = false;
}

// Cancels the pending start, stops the message speech and releases both players, after which
// playSideAudio and playMessageAudio return early; the grade's speech is not stopped here.
void GameSummaryAudio::disposeAudioObjects()
{
    startTimer_.cancel();
    messageTts_.stop();
    releaseIfLive(messageAudioPlayer_);
    releaseIfLive(sideAudioPlayer_);
    sideSoundArmed_ = false;
}

// The guard is released first, then the side listener, the players and both speech requesters.
void GameSummaryAudio::dispose()
{
    guard_.release();
    sideListener_.cancel();
    disposeAudioObjects();
    messageTts_.dispose();
    scoreTts_.dispose();
}

}  // namespace tavrinex
