#pragma once

#include "core/util/game_score/score_model.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/content_file_reader.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"
#include "platform/audio_player.h"
#include "platform/lifetime_guard.h"
#include "platform/scheduler.h"

#include <chrono>
#include <memory>

namespace tavrinex {

struct LessonServices;

// The game summary's audio: a second after the start the grade in English, at its end the side
// sound, at the side sound's completion the encouragement recording (spoken in the course's
// voice when it cannot be played). A side sound that cannot be played leads to the encouragement
// at once.
class GameSummaryAudio {
public:
    static constexpr std::chrono::milliseconds startDelay{1000};

    // documentDirectory: the application support directory the content folders are under.
    GameSummaryAudio(LessonServices& services, ContentFileReader read, QString documentDirectory);
    ~GameSummaryAudio();

    GameSummaryAudio(const GameSummaryAudio&) = delete;
    GameSummaryAudio& operator=(const GameSummaryAudio&) = delete;

    // The graded score whose grade, side sound and encouragement are played.
    void setScore(const ScoreModel& score) { score_ = score; }

    void playAudios();
    void playTestScoreAudio(bool playSideAfter);
    void playSideAudio();
    void playMessageAudio();
    // Silences the players and the message; the grade's speech is left.
    void stopAudios();
    void disposeAudioObjects();
    // Nothing sounds or runs afterwards.
    void dispose();

private:
    void sideAudioFailed(const QString& error);
    void messageAudioFailed(const QString& error);
    void onSidePlayerState(PlayerState state);

    Scheduler& scheduler_;
    ContentFileReader read_;
    QString documentDirectory_;
    ScoreModel score_;
    std::shared_ptr<AudioPlayer> messageAudioPlayer_;
    std::shared_ptr<AudioPlayer> sideAudioPlayer_;
    SpeechRequester messageTts_;
    SpeechRequester scoreTts_;
    Subscription sideListener_;
    // Set while a started side sound has not yet completed, so only its own end leads on.
    bool sideSoundArmed_ = false;
    TimerHandle startTimer_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
