#pragma once

#include "platform/app_error.h"

#include <QString>

#include <functional>
#include <memory>

namespace tavrinex {

// A handle on the application's one speech output. Speaking through any handle interrupts what
// another handle is saying, and stopping through any handle silences whatever is spoken; an
// interrupted or stopped utterance reports nothing. Each handle reports the end of its own
// utterance (or its failure) on the UI thread. Synthesis happens off the UI thread.
class TextToSpeech {
public:
    virtual ~TextToSpeech() = default;

    // A locale such as "hi-IN"; one without a voice of its own is spoken with a voice that exists.
    virtual void setLanguage(const QString& language) = 0;
    // 0.5 is the normal rate; the lessons use 0.3 for single characters.
    virtual void setSpeechRate(double rate) = 0;
    // 1.0 is the normal pitch.
    virtual void setPitch(double pitch) = 0;
    // 0.0 to 1.0.
    virtual void setVolume(double volume) = 0;

    virtual void speak(const QString& text) = 0;
    virtual void stop() = 0;

    // Runs when an utterance has been spoken to its end.
    virtual void setCompletionHandler(std::function<void()> handler) = 0;
    // Runs instead of the completion when an utterance cannot be spoken.
    virtual void setErrorHandler(std::function<void(const AppError&)> handler) = 0;
};

class TextToSpeechFactory {
public:
    virtual ~TextToSpeechFactory() = default;
    virtual std::shared_ptr<TextToSpeech> createSpeech() = 0;
};

}  // namespace tavrinex
