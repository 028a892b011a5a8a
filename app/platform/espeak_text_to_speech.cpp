#include "platform/espeak_text_to_speech.h"

#include <utility>

namespace tavrinex {

EspeakTextToSpeech::EspeakTextToSpeech(EspeakSynthesizer& synthesizer, AudioPlayerFactory& players,
                                       SpeechOutput& output)
    : synthesizer_(synthesizer), output_(output), player_(players.createPlayer())
{
    playerStates_ = player_->onPlayerStateChanged(guard_.wrap([this](PlayerState state) {
        if (state == PlayerState::completed)
            finish();
    }));
}

EspeakTextToSpeech::~EspeakTextToSpeech()
{
    guard_.release();
    output_.leave(this);
    silence();
}

void EspeakTextToSpeech::speak(const QString& text)
{
    silence();
    output_.take(this, [this] { silence(); });
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    const std::uint64_t utterance = utterance_;
    synthesizer_.synthesize(SpeechRequest{text, language_, toEspeakParameters(rate_, pitch_, volume_)}, cancelled_,
                            guard_.wrap([this, utterance](const QByteArray& wav, const QString& error) {
                                synthesized(utterance, wav, error);
                            }));
}

void EspeakTextToSpeech::stop()
{
    output_.silence();
    silence();
}

void EspeakTextToSpeech::silence()
{
    ++utterance_;
    if (cancelled_)
        cancelled_->store(true);
    if (player_->state() != PlayerState::released)
        player_->stop();
}

void EspeakTextToSpeech::synthesized(std::uint64_t utterance, const QByteArray& wav, const QString& error)
{
    if (utterance != utterance_)
        return;
    if (!error.isEmpty()) {
        fail(AppError(error));
    } else if (wav.isEmpty()) {
        finish();
    } else {
        player_->play(wav, guard_.wrap([this, utterance](const std::optional<AppError>& playError) {
            if (playError && utterance == utterance_)
                fail(*playError);
        }));
    }
}

void EspeakTextToSpeech::finish()
{
    output_.leave(this);
    // A copy: the handler may drop the last reference to this engine.
    if (auto handler = completion_)
        handler();
}

void EspeakTextToSpeech::fail(const AppError& error)
{
    output_.leave(this);
    if (auto handler = error_)
        handler(error);
}

}  // namespace tavrinex
