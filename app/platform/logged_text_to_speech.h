#pragma once

#include "platform/secret_speech.h"
#include "platform/text_to_speech.h"

#include <memory>

namespace tavrinex {

class SoundLog;

// A speech handle that writes "speak <language> <rate> <text>" to the sound log for every
// utterance, then hands the call on; a secret utterance is written as the placeholder
// secretUtterance. The language is "-" until one is set.
class LoggedTextToSpeech final : public TextToSpeech, public SecretSpeech {
public:
    static inline const QString secretUtterance = QStringLiteral("(secret)");

    LoggedTextToSpeech(std::shared_ptr<TextToSpeech> speech, SoundLog& log);

    void setLanguage(const QString& language) override;
    void setSpeechRate(double rate) override;
    void setPitch(double pitch) override { speech_->setPitch(pitch); }
    void setVolume(double volume) override { speech_->setVolume(volume); }

    void speak(const QString& text) override;
    void speakSecret(const QString& text) override;
    void stop() override { speech_->stop(); }

    void setCompletionHandler(std::function<void()> handler) override { speech_->setCompletionHandler(std::move(handler)); }
    void setErrorHandler(std::function<void(const AppError&)> handler) override { speech_->setErrorHandler(std::move(handler)); }

private:
    void record(const QString& shownText);

    std::shared_ptr<TextToSpeech> speech_;
    SoundLog& log_;
    QString language_ = QStringLiteral("-");
    double rate_ = 0.5;
};

}  // namespace tavrinex
