/*
 * Sequences the summary's sounds over a scheduler and two audio players. playAudio speaks the
 * score and, two seconds later, plays the side sound. The side player's completed state, acted on
 * only while the shared armed flag is set, starts the feedback recording, and a recording that
 * fails falls back to speaking the feedback message through the feedback player. Every timer and
 * player callback goes through the lifetime guard, so once dispose releases it nothing reaches the
 * object. setSounds must come before playAudio, because each step reads the sounds held at that
 * moment.
 */
#include "home/presentation/logic/lesson_type_based_controller/summary_controller/test_summary_audio.h"

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_services.h"
#include "platform/diagnostic_log.h"
#include "platform/error_text.h"

#include <chrono>

namespace tavrinex {
namespace {

using namespace std::chrono_literals;

constexpr auto gapAfterScore = 2s;
constexpr auto gapAfterFailedSideSound = 2s;

// The score is always announced in English, whatever the course speaks.
SpeechSettings englishSpeech()
{
    SpeechSettings settings = courseSpeechSettings();
    // The language callback ignores its argument and always gives en-US.
    settings.language = [](bool) { return QStringLiteral("en-US"); };
    return settings;
}

void releaseIfLive(const std::shared_ptr<AudioPlayer>& player)
{
    // A player that is already released is not released again.
    if (player && player->state() != PlayerState::released) {
        player->stop();
        player->release();
    }
}

}  // namespace

TestSummaryAudio::TestSummaryAudio(LessonServices& services, ContentFileReader readFile)
    : scheduler_(services.scheduler),
      readFile_(std::move(readFile)),
      feedbackPlayer_(services.audioPlayers.createPlayer()),
      sidePlayer_(services.audioPlayers.createPlayer()),
      messageTts_(services.scheduler, services.speech, courseSpeechSettings()),
      scoreTts_(services.scheduler, services.speech, englishSpeech())
{
    // The side player's state changes drive the move from side sound to feedback; dispose cancels
    // this subscription.
    sideListener_ = sidePlayer_->onPlayerStateChanged(guard_.wrap([this](PlayerState state) { onSidePlayerState(state); }));
}

TestSummaryAudio::~TestSummaryAudio() { dispose(); }

bool& TestSummaryAudio::sideSoundArmed()
{
    static bool armed = false;
    return armed;
}

void TestSummaryAudio::playAudio()
{
    listenTestScore();
    // Cancelling first means a second playAudio restarts the two-second wait instead of queuing a
    // second side sound.
    sideTimer_.cancel();
    sideTimer_ = scheduler_.runAfter(gapAfterScore, guard_.wrap([this] { playSideAudios(); }));
}

void TestSummaryAudio::listenTestScore()
{
    stopIfLive(feedbackPlayer_);
    stopIfLive(sidePlayer_);
    scoreTts_.speak({.text = QStringLiteral("Test Score : ") + sounds_.scoreLabel});
}

void TestSummaryAudio::playSideAudios()
{
    // A released side player starts nothing, so a summary whose audio was disposed stays silent.
    if (sidePlayer_->state() == PlayerState::released)
        return;
    try {
        sidePlayer_->play(readFile_(sounds_.sideSoundFolder, sounds_.sideSoundFile),
                          guard_.wrap([this](const std::optional<AppError>& error) {
                              if (error)
                                  sideSoundFailed(QString::fromUtf8(error->what()));
                          }));
    } catch (...) {
        sideSoundFailed(errorText(std::current_exception()));
    }
    // The flag is set after play is requested, whether or not the request failed; only a completed
    // state clears it and moves on.
    sideSoundArmed() = true;
}

void TestSummaryAudio::sideSoundFailed(const QString& error)
{
    logDeveloper(QStringLiteral("Exception accur in playSideAudios in TestSummaryController ") + error);
    feedbackTimer_.cancel();
    feedbackTimer_ = scheduler_.runAfter(gapAfterFailedSideSound, guard_.wrap([this] { playFeedbackAudios(); }));
}

void TestSummaryAudio::onSidePlayerState(PlayerState state)
{
    if (state != PlayerState::completed || !sideSoundArmed())
        return;
    // Cleared before acting, so a second completed report from the same sound does not start the
    // feedback twice.
    sideSoundArmed() = false;
    stopIfLive(sidePlayer_);
    playFeedbackAudios();
}

void TestSummaryAudio::playFeedbackAudios()
{
    if (feedbackPlayer_->state() == PlayerState::released)
        return;
    // Stopping first makes a replay, such as from F6, start the recording from its beginning.
    feedbackPlayer_->stop();
    try {
        feedbackPlayer_->play(readFile_(sounds_.feedbackAudioFolder, sounds_.feedbackAudioFile),
                              guard_.wrap([this](const std::optional<AppError>& error) {
                                  if (!error)
                                      return;
                                  logDeveloper(QStringLiteral("Exception accur in playFeedbackAudios in "
                                                              "TestSummaryController ") +
                                               QString::fromUtf8(error->what()));
                                  playTextToSpeech();
                              }));
    } catch (...) {
        logDeveloper(QStringLiteral("Exception accur in playFeedbackAudios in TestSummaryController ") +
                     errorText(std::current_exception()));
        playTextToSpeech();
    }
}

void TestSummaryAudio::playTextToSpeech()
{
    // The speech stands in for the recording: the feedback player reports completed at its end.
    messageTts_.speak({.text = sounds_.feedbackMessage, .player = feedbackPlayer_});
}

void TestSummaryAudio::disposeAudioObject()
{
    sideTimer_.cancel();
    feedbackTimer_.cancel();
    releaseIfLive(feedbackPlayer_);
    releaseIfLive(sidePlayer_);
    messageTts_.stop();
}

void TestSummaryAudio::stopCurrentPlayingAudio()
{
    stopIfLive(feedbackPlayer_);
    stopIfLive(sidePlayer_);
    messageTts_.stop();
    logDeveloper(QStringLiteral("Test summary objects is stopped"));
}

void TestSummaryAudio::dispose()
{
    guard_.release();
    sideListener_.cancel();
    disposeAudioObject();
    messageTts_.dispose();
    scoreTts_.dispose();
}

}  // namespace tavrinex
