/*
 * Speaks text with espeak by splitting it into pieces, synthesising each on the synthesiser's
 * thread, and playing the WAVs in turn on one player. speak silences any earlier utterance and
 * passes the shared SpeechOutput a callback that silences this engine. It then fixes the voice
 * settings and starts the first piece. carryOn starts the next synthesis while a piece plays, and
 * the player's completed state moves it on. utterance_ and the cancel flag make results of a
 * silenced utterance arrive ignored.
 */
#include "platform/espeak_text_to_speech.h"

#include <utility>

namespace tavrinex {

EspeakTextToSpeech::EspeakTextToSpeech(EspeakSynthesizer& synthesizer, AudioPlayerFactory& players,
                                       SpeechOutput& output, int chunkLength)
    : synthesizer_(synthesizer), output_(output), player_(players.createPlayer()), chunkLength_(chunkLength)
{
    playerStates_ = player_->onPlayerStateChanged(guard_.wrap([this](PlayerState state) {
        // Only a completion while one of this engine's pieces plays moves the queue on.
        if (state == PlayerState::completed && playing_) {
            playing_ = false;
            carryOn();
        }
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
    // A fresh flag: silence has already set the previous one, which stays with the old requests.
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    // A snapshot, so setting changes made mid-utterance apply from the next speak.
    voice_ = SpeechRequest{QString(), language_, toEspeakParameters(rate_, pitch_, volume_)};
    piecesLeft_ = speechChunks(text, chunkLength_);
    synthesizeNextPiece();
}

void EspeakTextToSpeech::stop()
{
    output_.silence();
    silence();
}

void EspeakTextToSpeech::silence()
{
    // Advancing the counter makes every callback captured earlier compare unequal and return.
    ++utterance_;
    if (cancelled_)
        cancelled_->store(true);
    piecesLeft_.clear();
    nextSound_.reset();
    synthesizing_ = false;
    playing_ = false;
    // A released player throws on every operation, and silence also runs from the destructor.
    if (player_->state() != PlayerState::released)
        player_->stop();
}

void EspeakTextToSpeech::synthesizeNextPiece()
{
    if (piecesLeft_.isEmpty())
        return;
    SpeechRequest piece = voice_;
    piece.text = piecesLeft_.takeFirst();
    synthesizing_ = true;
    const std::uint64_t utterance = utterance_;
    synthesizer_.synthesize(std::move(piece), cancelled_,
                            guard_.wrap([this, utterance](const QByteArray& wav, const QString& error) {
                                synthesized(utterance, wav, error);
                            }));
}

void EspeakTextToSpeech::synthesized(std::uint64_t utterance, const QByteArray& wav, const QString& error)
{
    // Example: speak "A" (utterance 1) then "B" (utterance 2); A's late result carries 1 and is
    // dropped.
    if (utterance != utterance_)
        return;
    synthesizing_ = false;
    if (!error.isEmpty()) {
        fail(AppError(error));
        return;
    }
    nextSound_ = wav;
    carryOn();
}

void EspeakTextToSpeech::carryOn()
{
    while (!playing_) {
        if (!nextSound_) {
            // Finishes only when nothing is ready, nothing is being synthesised and no piece is
            // left. The last piece's completion leads here.
            if (!synthesizing_ && piecesLeft_.isEmpty())
                finish();
            return;
        }
        const QByteArray wav = *std::exchange(nextSound_, std::nullopt);
        // The next piece is synthesised while this one plays.
        synthesizeNextPiece();
        // With no further sound ready, the loop then returns, and the next synthesized call
        // resumes it.
        if (wav.isEmpty())
            continue;  // a piece with nothing to say
        playing_ = true;
        const std::uint64_t utterance = utterance_;
        // Only a failure to start is handled here; completion arrives through the state listener.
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
    // Nothing of the utterance is said after its failure is reported.
    silence();
    output_.leave(this);
    if (auto handler = error_)
        handler(error);
}

}  // namespace tavrinex
