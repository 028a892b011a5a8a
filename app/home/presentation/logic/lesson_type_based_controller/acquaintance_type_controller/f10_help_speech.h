#pragma once

#include "platform/lifetime_guard.h"
#include "platform/scheduler.h"
#include "platform/text_to_speech.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavrinex {

// Key acquaintance's F10 help, spoken apart from the lesson's speech requests: each F10 speaks
// the text 2 s later (a key pressed meanwhile does not cancel it), the next other key silences
// it. Every call takes a fresh engine and stops the one before.
class F10HelpSpeech {
public:
    // language: the course's speech locale at the moment of speaking.
    F10HelpSpeech(Scheduler& scheduler, TextToSpeechFactory& factory, std::function<QString()> language);
    ~F10HelpSpeech() { dispose(); }

    F10HelpSpeech(const F10HelpSpeech&) = delete;
    F10HelpSpeech& operator=(const F10HelpSpeech&) = delete;

    void speakSoon(const QString& text);
    void silence();
    // Nothing is spoken afterwards; what is being spoken is stopped.
    void dispose();

private:
    void speakInsForF10key(const std::optional<QString>& text);

    Scheduler& scheduler_;
    TextToSpeechFactory& factory_;
    std::function<QString()> language_;
    std::shared_ptr<TextToSpeech> globalTts_;
    std::vector<TimerHandle> due_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
