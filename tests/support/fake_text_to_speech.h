/*
 * Fakes the speech engine and its factory. Each created engine is kept so a test can reach every
 * one, as the lesson test does to end all utterances. An engine stores its settings, appends each
 * text spoken and keeps a single speaking flag that speak sets and that stop, finishSpeaking and
 * failSpeaking clear. Completion and error handlers run only when the test calls finishSpeaking or
 * failSpeaking, never from speak or stop.
 */
#pragma once

#include "platform/secret_speech.h"
#include "platform/text_to_speech.h"

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace tavrinex::testing {

// Speech without sound: records the settings and texts (secret ones also apart); the test ends an
// utterance with finishSpeaking() or failSpeaking().
class FakeTextToSpeech final : public TextToSpeech, public SecretSpeech {
public:
    void setLanguage(const QString& language) override { language_ = language; }
    void setSpeechRate(double rate) override { rate_ = rate; }
    void setPitch(double pitch) override { pitch_ = pitch; }
    void setVolume(double volume) override { volume_ = volume; }
    void speak(const QString& text) override
    {
        spokenTexts_ << text;
        speaking_ = true;
    }
    void speakSecret(const QString& text) override
    {
        // A secret text goes through speak, so it appears in spokenTexts too and sets the speaking
        // flag.
        speak(text);
        secretTexts_ << text;
    }
    void stop() override
    {
        ++stopCount_;
        speaking_ = false;
    }
    void setCompletionHandler(std::function<void()> handler) override { completion_ = std::move(handler); }
    void setErrorHandler(std::function<void(const AppError&)> handler) override { error_ = std::move(handler); }

    void finishSpeaking()
    {
        speaking_ = false;
        // The handler is copied before it runs, so a handler that sets a new one or speaks again
        // does not destroy the one running.
        if (auto handler = completion_)
            handler();
    }
    void failSpeaking(const QString& error)
    {
        speaking_ = false;
        if (auto handler = error_)
            handler(AppError(error));
    }

    bool isSpeaking() const { return speaking_; }
    const QStringList& spokenTexts() const { return spokenTexts_; }
    // The texts among spokenTexts() that were spoken as secrets.
    const QStringList& secretTexts() const { return secretTexts_; }
    const QString& language() const { return language_; }
    double rate() const { return rate_; }
    double pitch() const { return pitch_; }
    double volume() const { return volume_; }
    int stopCount() const { return stopCount_; }

private:
    QString language_;
    // These starting values are reported until the matching setter is called.
    double rate_ = 0.5;
    double pitch_ = 1.0;
    double volume_ = 1.0;
    QStringList spokenTexts_;
    QStringList secretTexts_;
    bool speaking_ = false;
    int stopCount_ = 0;
    std::function<void()> completion_;
    std::function<void(const AppError&)> error_;
};

class FakeTextToSpeechFactory final : public TextToSpeechFactory {
public:
    std::shared_ptr<TextToSpeech> createSpeech() override
    {
        engines_.push_back(std::make_shared<FakeTextToSpeech>());
        return engines_.back();
    }
    const std::vector<std::shared_ptr<FakeTextToSpeech>>& engines() const { return engines_; }

private:
    std::vector<std::shared_ptr<FakeTextToSpeech>> engines_;
};

}  // namespace tavrinex::testing
