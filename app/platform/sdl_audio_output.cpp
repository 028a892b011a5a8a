#include "platform/sdl_audio_output.h"

#include "platform/app_error.h"
#include "platform/diagnostic_log.h"
#include "platform/scheduler.h"
#include "platform/silenced_alsa_messages.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <utility>

namespace tavrinex {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
// Frames per device buffer (5.8 ms): a sound started on a key reaches the device within 10 ms.
// The driver may choose another size where it cannot keep up with this one.
constexpr int kBufferFrames = 256;
// Sounds that may play at once; a lesson uses about ten players and the speech.
constexpr int kMixerChannels = 32;

std::atomic<SdlAudioOutput*> activeOutput{nullptr};

QString sdlError() { return QString::fromUtf8(SDL_GetError()); }

// Opens the device of SDL's audio driver; returns the error, empty when it opened.
QString openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return sdlError();
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE |
                                SDL_AUDIO_ALLOW_SAMPLES_CHANGE) != 0) {
        const QString error = sdlError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return error;
    }
    return {};
}

// Without a sound device, sounds play on the dummy driver: silent, but they take their time and
// end as they would on a device.
QString openDeviceOrSilence()
{
    QString deviceError;
    {
        const SilencedAlsaMessages quiet;
        deviceError = openDevice();
    }
    if (deviceError.isEmpty())
        return {};
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const QString silentError = openDevice();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!silentError.isEmpty())
        return silentError;
    logDeveloper(QStringLiteral("No sound device found: sounds are silent (%1)").arg(deviceError));
    return {};
}

DecodedSound decodeSound(const QByteArray& bytes, QString& error)
{
    if (bytes.isEmpty()) {
        error = QStringLiteral("The audio data is empty");
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        error = QStringLiteral("The audio data cannot be decoded: ") + sdlError();
        return nullptr;
    }
    return DecodedSound(chunk, Mix_FreeChunk);
}

}  // namespace

SdlAudioOutput::SdlAudioOutput(Scheduler& scheduler)
    : scheduler_(scheduler), decoder_(std::make_unique<WorkQueue>())
{
    SdlAudioOutput* expected = nullptr;
    if (!activeOutput.compare_exchange_strong(expected, this))
        throw AppError(QStringLiteral("The audio output is already open"));

    // The host handles SIGINT and SIGTERM; SDL's own handlers would swallow them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (const QString error = openDeviceOrSilence(); !error.isEmpty()) {
        openError_ = QStringLiteral("The audio device cannot be opened: ") + error;
        logDeveloper(openError_);
        activeOutput = nullptr;
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kMixerChannels);
    channels_.resize(kMixerChannels);
    Mix_ChannelFinished(&SdlAudioOutput::onChannelFinished);
}

SdlAudioOutput::~SdlAudioOutput()
{
    decoder_.reset();
    if (!open_)
        return;
    Mix_ChannelFinished(nullptr);
    activeOutput = nullptr;
    Mix_HaltChannel(-1);
    channels_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::decode(QByteArray bytes, Decoded decoded)
{
    decoder_->submit([this, bytes = std::move(bytes), decoded = std::move(decoded), open = open_,
                      openError = openError_]() mutable {
        QString error = openError;
        DecodedSound sound = open ? decodeSound(bytes, error) : nullptr;
        // Runs only while this output exists: the queue is stopped before the output goes.
        scheduler_.post(guard_.wrap([sound = std::move(sound), error, decoded = std::move(decoded)] {
            decoded(sound, error);
        }));
    });
}

SdlAudioOutput::ChannelId SdlAudioOutput::start(DecodedSound sound, std::function<void()> reachedEnd)
{
    if (!open_)
        throw AppError(openError_);
    for (ChannelId channel = 0; channel < static_cast<ChannelId>(channels_.size()); ++channel) {
        if (channels_[channel].sound)
            continue;
        channels_[channel] = Channel{sound, std::move(reachedEnd), false};
        if (Mix_PlayChannel(channel, sound.get(), 0) < 0) {
            channels_[channel] = Channel{};
            throw AppError(QStringLiteral("The sound cannot be played: ") + sdlError());
        }
        return channel;
    }
    throw AppError(QStringLiteral("Every audio channel is busy"));
}

void SdlAudioOutput::halt(ChannelId channel)
{
    // The channel stays taken until its end is reported, so that report cannot reach a later sound.
    channels_.at(channel).halted = true;
    Mix_HaltChannel(channel);
}

void SdlAudioOutput::onChannelFinished(int channel)
{
    // Runs on the audio thread (or inside Mix_HaltChannel) with the device locked: post only.
    if (SdlAudioOutput* output = activeOutput.load())
        output->channelFinished(channel);
}

void SdlAudioOutput::channelFinished(int channel)
{
    scheduler_.post(guard_.wrap([this, channel] {
        Channel finished = std::exchange(channels_.at(channel), Channel{});
        if (!finished.halted && finished.reachedEnd)
            finished.reachedEnd();
    }));
}

}  // namespace tavrinex
