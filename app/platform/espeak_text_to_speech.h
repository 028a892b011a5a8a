#pragma once

#include "platform/audio_player.h"
#include "platform/espeak_synthesizer.h"
#include "platform/lifetime_guard.h"
#include "platform/speech_chunks.h"
#include "platform/speech_output.h"
#include "platform/text_to_speech.h"

#include <QStringList>

#include <cstdint>
#include <optional>

namespace tavrinex {

// Speech with libespeak-ng: the text is synthesised off the UI thread into WAV files that an
// audio player of the same output plays. A long text goes piece by piece (speechChunks): the
// next piece is synthesised while one plays, so an utterance holds at most two pieces' sound
// whatever its length. It reports one completion, after the last piece; a stop or a failure
// ends every piece.
class EspeakTextToSpeech final : public TextToSpeech {
public:
    EspeakTextToSpeech(EspeakSynthesizer& synthesizer, AudioPlayerFactory& players, SpeechOutput& output,
                       int chunkLength = kSpeechChunkLength);
    ~EspeakTextToSpeech() override;

    void setLanguage(const QString& language) override { language_ = language; }
    void setSpeechRate(double rate) override { rate_ = rate; }
    void setPitch(double pitch) override { pitch_ = pitch; }
    void setVolume(double volume) override { volume_ = volume; }

    void speak(const QString& text) override;
    void stop() override;

    void setCompletionHandler(std::function<void()> handler) override { completion_ = std::move(handler); }
    void setErrorHandler(std::function<void(const AppError&)> handler) override { error_ = std::move(handler); }

private:
    // Ends this engine's utterance without a report.
    void silence();
    void synthesizeNextPiece();
    void synthesized(std::uint64_t utterance, const QByteArray& wav, const QString& error);
    // Plays the piece synthesised last once the one before has ended; completes after the last.
    void carryOn();
    void finish();
    void fail(const AppError& error);

    EspeakSynthesizer& synthesizer_;
    SpeechOutput& output_;
    std::shared_ptr<AudioPlayer> player_;
    Subscription playerStates_;
    const int chunkLength_;
    QString language_ = QStringLiteral("en-US");
    double rate_ = 0.5;
    double pitch_ = 1.0;
    double volume_ = 1.0;
    std::uint64_t utterance_ = 0;
    EspeakSynthesizer::CancelFlag cancelled_;
    // The utterance under way: the voice it began with (language and parameters), the pieces
    // still to synthesise, the one synthesised and waiting, and whether one is being
    // synthesised or played.
    SpeechRequest voice_;
    QStringList piecesLeft_;
    std::optional<QByteArray> nextSound_;
    bool synthesizing_ = false;
    bool playing_ = false;
    std::function<void()> completion_;
    std::function<void(const AppError&)> error_;
    LifetimeGuard guard_;
};

// Makes speech handles sharing one synthesiser and one speech output.
class EspeakTextToSpeechFactory final : public TextToSpeechFactory {
public:
    EspeakTextToSpeechFactory(Scheduler& scheduler, AudioPlayerFactory& players, int chunkLength = kSpeechChunkLength)
        : synthesizer_(scheduler), players_(players), chunkLength_(chunkLength)
    {
    }

    std::shared_ptr<TextToSpeech> createSpeech() override
    {
        return std::make_shared<EspeakTextToSpeech>(synthesizer_, players_, output_, chunkLength_);
    }

private:
    EspeakSynthesizer synthesizer_;
    AudioPlayerFactory& players_;
    const int chunkLength_;
    SpeechOutput output_;
};

}  // namespace tavrinex
