#pragma once

#include "platform/audio_player.h"
#include "platform/lifetime_guard.h"
#include "platform/scheduler.h"
#include "platform/text_to_speech.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavrinex {

struct LessonSpeechRequest {
    QString text;
    // Runs once the text has been spoken, or at once when it is empty or cannot be spoken.
    std::function<void()> onDone;
    // Reported completed just before onDone, standing for the recording the speech replaces.
    std::shared_ptr<AudioPlayer> player;
    // Also taken by a request that replaces this one before its wait ends.
    bool englishVoice = false;
    // The step after a success text must come even when a newer request overtakes this one:
    // onDone then runs once the newer request completes, or at once if that is overtaken too.
    bool outlivesOvertaking = false;
};

struct SpeechSettings {
    // How long a request waits for a newer one before it speaks.
    std::chrono::milliseconds wait{50};
    // The speech locale; english asks for the English voice of a bilingual course.
    std::function<QString(bool english)> language;
    // What is said for a text (the spoken name of a punctuation mark, or the text itself).
    std::function<QString(const QString& text)> spokenForm;
    // The games' speech: a request speaks at once (no wait), up to three characters at rate 0.3
    // and longer texts at 0.5 with the pitch untouched, the rate back at 0.5 at its end; an empty
    // text reports its player completed without running onDone.
    bool immediate = false;
};

// The stored course's speech locale and punctuation names.
SpeechSettings courseSpeechSettings();

// A lesson's speech requests: the newest request wins. Each makes a new engine (which alone
// gets completion reports) and silences the one before; after the wait only the newest speaks
// and completes. One character is spoken slowly (rate 0.3, pitch 1.0) and completes 100 ms after
// the engine's end; two or three at 0.3; more at 0.5.
class SpeechRequester {
public:
    SpeechRequester(Scheduler& scheduler, TextToSpeechFactory& factory, SpeechSettings settings);
    ~SpeechRequester();

    SpeechRequester(const SpeechRequester&) = delete;
    SpeechRequester& operator=(const SpeechRequester&) = delete;

    void speak(LessonSpeechRequest request);

    // Silences the speech. The step waiting for it does not go on: whoever stops it takes over.
    void stop();
    // Silences the speech for a learner's key. A step waiting for that speech goes on at once,
    // so a lesson never stalls on speech the learner cut short.
    void stopForKey();
    // Silences the speech for good; nothing completes or sounds afterwards.
    void dispose();

    // The text of the last request that outlived its wait.
    const QString& lastSpokenText() const { return lastSpokenText_; }

private:
    struct Pending;

    using Step = std::function<void()>;

    void speakAfterWait(int number, const std::shared_ptr<TextToSpeech>& engine);
    void speakNow(LessonSpeechRequest request, const std::shared_ptr<TextToSpeech>& engine);
    void complete(const std::shared_ptr<Pending>& pending);
    void silence();
    // What the newest request hands on as a newer one overtakes it: its own step when it must
    // outlive overtaking (carried), the steps it inherited itself (to run at once).
    void overtake(std::vector<Step>& carried, std::vector<Step>& runNow);

    Scheduler& scheduler_;
    TextToSpeechFactory& factory_;
    SpeechSettings settings_;
    int requestCounter_ = 0;
    std::shared_ptr<TextToSpeech> engine_;
    std::shared_ptr<Pending> speaking_;
    // The newest request while it waits, with the steps it inherited.
    std::optional<LessonSpeechRequest> waiting_;
    std::vector<Step> waitingInherited_;
    TimerHandle wait_;
    TimerHandle singleCharacterDelay_;
    QString lastSpokenText_;
    bool disposed_ = false;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
