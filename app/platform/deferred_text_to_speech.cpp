/*
 * Stands in for a real speech handle until speak makes one, or until stop does while the engine is
 * loaded. Each setter records its value as an optional and forwards it once real_ exists.
 * makeRealHandle applies the recorded values to the new handle and routes its reports to
 * completion_ and error_. Those are read when a report arrives, so handlers set later still apply.
 */
#include "platform/deferred_text_to_speech.h"

#include "platform/scheduler.h"

#include <utility>

namespace tavrinex {

DeferredTextToSpeech::DeferredTextToSpeech(Scheduler& scheduler, Engine engine)
    : scheduler_(scheduler), engine_(std::move(engine))
{
}

void DeferredTextToSpeech::setLanguage(const QString& language)
{
    language_ = language;
    if (real_)
        real_->setLanguage(language);
}

void DeferredTextToSpeech::setSpeechRate(double rate)
{
    rate_ = rate;
    if (real_)
        real_->setSpeechRate(rate);
}

void DeferredTextToSpeech::setPitch(double pitch)
{
    pitch_ = pitch;
    if (real_)
        real_->setPitch(pitch);
}

void DeferredTextToSpeech::setVolume(double volume)
{
    volume_ = volume;
    if (real_)
        real_->setVolume(volume);
}

void DeferredTextToSpeech::speak(const QString& text)
{
    // stop also advances the counter, so a posted creation error is dropped once a later speak or
    // stop has happened.
    const std::uint64_t utterance = ++utterance_;
    if (!real_) {
        try {
            makeRealHandle();
        } catch (const AppError& error) {
            scheduler_.post(guard_.wrap([this, utterance, error] {
                if (utterance != utterance_)
                    return;
                if (auto handler = error_)
                    handler(error);
            }));
            return;
        }
    }
    real_->speak(text);
}

void DeferredTextToSpeech::stop()
{
    ++utterance_;
    // With the engine not loaded nothing can be speaking, so stop does not load it just to
    // silence.
    if (!real_ && engine_.loaded())
        makeRealHandle();
    if (real_)
        real_->stop();
}

void DeferredTextToSpeech::makeRealHandle()
{
    auto real = engine_.create();
    if (language_)
        real->setLanguage(*language_);
    if (rate_)
        real->setSpeechRate(*rate_);
    if (pitch_)
        real->setPitch(*pitch_);
    if (volume_)
        real->setVolume(*volume_);
    // The real handle belongs to this one, so its reports stop with it. Copies: a handler may drop
    // the last reference to this handle.
    real->setCompletionHandler([this] {
        if (auto handler = completion_)
            handler();
    });
    real->setErrorHandler([this](const AppError& error) {
        if (auto handler = error_)
            handler(error);
    });
    // real_ is set last, so when create throws it stays empty and the next speak tries again.
    real_ = std::move(real);
}

}  // namespace tavrinex
