#pragma once

#include "platform/lifetime_guard.h"
#include "platform/text_to_speech.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tavrinex {

class Scheduler;

// A speech handle that makes its real handle only when it first speaks, so the speech engine
// and the audio output start with the first utterance instead of when a screen prepares its
// speech. It keeps the settings given before then and hands them over; its handlers receive the
// real handle's reports.
class DeferredTextToSpeech final : public TextToSpeech {
public:
    struct Engine {
        // Makes a real handle, loading the engine when needed; throws AppError when it cannot.
        std::function<std::shared_ptr<TextToSpeech>()> create;
        // Whether the engine is loaded, so that something may be speaking.
        std::function<bool()> loaded;
    };

    // An utterance whose engine cannot be made reports the error, after speak() has returned.
    DeferredTextToSpeech(Scheduler& scheduler, Engine engine);

    void setLanguage(const QString& language) override;
    void setSpeechRate(double rate) override;
    void setPitch(double pitch) override;
    void setVolume(double volume) override;

    void speak(const QString& text) override;
    // Silences whatever any handle says, as the real handles do.
    void stop() override;

    void setCompletionHandler(std::function<void()> handler) override { completion_ = std::move(handler); }
    void setErrorHandler(std::function<void(const AppError&)> handler) override { error_ = std::move(handler); }

private:
    void makeRealHandle();

    Scheduler& scheduler_;
    Engine engine_;
    std::optional<QString> language_;
    std::optional<double> rate_;
    std::optional<double> pitch_;
    std::optional<double> volume_;
    std::function<void()> completion_;
    std::function<void(const AppError&)> error_;
    std::uint64_t utterance_ = 0;  // a failure to start is reported only for the latest utterance
    std::shared_ptr<TextToSpeech> real_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
