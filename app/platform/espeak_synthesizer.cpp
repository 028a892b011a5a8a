/*
 * Runs espeak-ng synthesis on a private work queue and posts each finished WAV, or error text,
 * back through the scheduler. synthesize queues a job that calls run. run initialises the library
 * once per process, picks a voice, sets rate, pitch and volume, and synthesises synchronously.
 * Meanwhile collectSamples gathers 16-bit samples into a Collector passed as user data. The shared
 * cancel flag aborts the library mid-utterance and also suppresses the report. The destructor
 * resets the queue explicitly, ahead of the members its jobs use.
 */
#include "platform/espeak_synthesizer.h"

#include "platform/app_error.h"
#include "platform/diagnostic_log.h"
#include "platform/scheduler.h"
#include "platform/wav_encoding.h"

#include <espeak-ng/speak_lib.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace tavrinex {

namespace {

const QString kFallbackVoice = QStringLiteral("en-us");

struct Collector {
    std::vector<std::int16_t> samples;
    // Borrowed from the request's CancelFlag, which run holds for the whole synthesis.
    const std::atomic<bool>* cancelled;
};

int collectSamples(short* wav, int count, espeak_EVENT* events)
{
    auto* collector = static_cast<Collector*>(events->user_data);
    // Only non-empty buffers are appended; a call without samples adds nothing.
    if (wav && count > 0)
        collector->samples.insert(collector->samples.end(), wav, wav + count);
    // A non-zero return tells espeak-ng to abort, so a cancel takes effect at the next buffer.
    return collector->cancelled->load() ? 1 : 0;
}

}  // namespace

EspeakSynthesizer::EspeakSynthesizer(Scheduler& scheduler)
    : scheduler_(scheduler), thread_(std::make_unique<WorkQueue>())
{
}

EspeakSynthesizer::~EspeakSynthesizer() { thread_.reset(); }

void EspeakSynthesizer::synthesize(SpeechRequest request, CancelFlag cancelled, Synthesized done)
{
    thread_->submit([this, request = std::move(request), cancelled = std::move(cancelled),
                     done = std::move(done)]() mutable {
        QByteArray wav;
        QString error;
        try {
            wav = run(request, cancelled);
        } catch (const AppError& failure) {
            error = failure.message();
        }
        // Checked after run: a request cancelled meanwhile reports neither its WAV nor its error.
        if (cancelled->load())
            return;
        // done runs through the scheduler, not on this worker thread.
        scheduler_.post(guard_.wrap([wav = std::move(wav), error = std::move(error), done = std::move(done)] {
            done(wav, error);
        }));
    });
}

int EspeakSynthesizer::initialise()
{
    // The library is set up once for the process and never shut down: espeak-ng 1.51 hangs when
    // it is terminated a second time. Only one synthesiser uses it at a time.
    static const int processSampleRate = [] {
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        // A failed start is cached like a good one, so every later run throws without retrying,
        // and the callback is never installed.
        if (rate > 0)
            espeak_SetSynthCallback(&collectSamples);
        return rate;
    }();
    return processSampleRate;
}

void EspeakSynthesizer::selectVoice(const QString& language)
{
    // For example "hi-IN" asks for "hi" and "en-US" for "en-us".
    const QString voice = espeakVoiceFor(language);
    if (espeak_SetVoiceByName(voice.toUtf8().constData()) == EE_OK)
        return;
    // insert reports a new entry only the first time, so each language is logged once per
    // synthesiser.
    if (languagesWithoutVoice_.insert(language).second)
        logDeveloper(QStringLiteral("No speech voice for %1; speaking it with %2").arg(language, kFallbackVoice));
    if (espeak_SetVoiceByName(kFallbackVoice.toUtf8().constData()) != EE_OK)
        throw AppError(QStringLiteral("No speech voice is installed"));
}

QByteArray EspeakSynthesizer::run(const SpeechRequest& request, const CancelFlag& cancelled)
{
    const int sampleRate = initialise();
    if (sampleRate <= 0)
        throw AppError(QStringLiteral("The speech engine cannot be started"));
    selectVoice(request.language);
    // Set on every request because the library keeps the last values globally.
    espeak_SetParameter(espeakRATE, request.parameters.wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, request.parameters.pitch, 0);
    espeak_SetParameter(espeakVOLUME, request.parameters.volume, 0);

    Collector collector{{}, cancelled.get()};
    const QByteArray text = request.text.toUtf8();
    // The size includes the terminating NUL, and &collector becomes the user_data that
    // collectSamples reads.
    const espeak_ERROR result = espeak_Synth(text.constData(), static_cast<size_t>(text.size()) + 1, 0,
                                             POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &collector);
    if (result != EE_OK)
        throw AppError(QStringLiteral("The text cannot be spoken"));
    // No samples give an empty array, which the caller treats as nothing to say.
    return collector.samples.empty() ? QByteArray() : encodeWav(collector.samples, sampleRate);
}

}  // namespace tavrinex
