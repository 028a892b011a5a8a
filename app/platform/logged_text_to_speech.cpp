/*
 * Forwards every call to the wrapped handle and logs each utterance with the language and rate
 * last set through this object.
 */
#include "platform/logged_text_to_speech.h"

#include "platform/sound_log.h"

#include <utility>

namespace tavrinex {

LoggedTextToSpeech::LoggedTextToSpeech(std::shared_ptr<TextToSpeech> speech, SoundLog& log)
    : speech_(std::move(speech)), log_(log)
{
}

void LoggedTextToSpeech::setLanguage(const QString& language)
{
    speech_->setLanguage(language);
    // Stored after forwarding; settings made on the wrapped handle directly are not seen here.
    language_ = language;
}

void LoggedTextToSpeech::setSpeechRate(double rate)
{
    speech_->setSpeechRate(rate);
    rate_ = rate;
}

void LoggedTextToSpeech::speak(const QString& text)
{
    record(text);
    speech_->speak(text);
}

void LoggedTextToSpeech::speakSecret(const QString& text)
{
    record(secretUtterance);
    speakSecretly(*speech_, text);
}

void LoggedTextToSpeech::record(const QString& shownText)
{
    // With the defaults, speak("Hi") writes "speak - 0.5 Hi".
    log_.write(QStringLiteral("speak %1 %2 %3").arg(language_, QString::number(rate_), shownText));
}

}  // namespace tavrinex
