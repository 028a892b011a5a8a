#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/content_file_reader.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"
#include "platform/audio_player.h"
#include "platform/lifetime_guard.h"
#include "platform/scheduler.h"

#include <QString>

#include <memory>

namespace tavrinex {

struct LessonServices;

// What the summary says and plays after the score: each file is read from its folder.
struct TestSummarySounds {
    QString scoreLabel;
    QString feedbackMessage;
    QString feedbackAudioFolder;
    QString feedbackAudioFile;
    QString sideSoundFolder;
    QString sideSoundFile;
};

// The summary's audio: "Test Score : <label>" in English, the side sound 2 s later and, at its
// end, the feedback recording (spoken when it cannot be played). A side sound that cannot be
// played leads to the feedback 2 s later.
class TestSummaryAudio {
public:
    TestSummaryAudio(LessonServices& services, ContentFileReader readFile);
    ~TestSummaryAudio();

    TestSummaryAudio(const TestSummaryAudio&) = delete;
    TestSummaryAudio& operator=(const TestSummaryAudio&) = delete;

    // Set while a started side sound has not yet completed; one summary plays at a time.
    static bool& sideSoundArmed();

    void setSounds(TestSummarySounds sounds) { sounds_ = std::move(sounds); }

    void playAudio();
    void listenTestScore();
    void playFeedbackAudios();

    // Stops and releases both players and silences the message; the score speech is left.
    void disposeAudioObject();
    void stopCurrentPlayingAudio();
    // Nothing sounds afterwards.
    void dispose();

private:
    void playSideAudios();
    void sideSoundFailed(const QString& error);
    void playTextToSpeech();
    void onSidePlayerState(PlayerState state);

    Scheduler& scheduler_;
    ContentFileReader readFile_;
    TestSummarySounds sounds_;
    std::shared_ptr<AudioPlayer> feedbackPlayer_;
    std::shared_ptr<AudioPlayer> sidePlayer_;
    SpeechRequester messageTts_;
    SpeechRequester scoreTts_;
    Subscription sideListener_;
    TimerHandle sideTimer_;
    TimerHandle feedbackTimer_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
