#pragma once

#include "platform/audio_module.h"

#include <functional>
#include <memory>

namespace tavrinex {

// The application's audio players and speech, with the audio module loaded on the first sound or
// utterance: until then players and speech handles are deferred ones (DeferredAudioPlayer,
// DeferredTextToSpeech), so neither the audio libraries nor the audio device are touched on the
// way to the first window, nor at all by a run that never makes a sound. All on the UI thread.
class LazyAudioServices final : public AudioPlayerFactory, public TextToSpeechFactory {
public:
    // Loads the module; throws AppError when it cannot.
    using Loader = std::function<std::unique_ptr<AudioModule>(Scheduler& scheduler)>;

    LazyAudioServices(Scheduler& scheduler, Loader load);
    ~LazyAudioServices() override;

    std::shared_ptr<AudioPlayer> createPlayer() override;
    std::shared_ptr<TextToSpeech> createSpeech() override;

    bool isLoaded() const { return module_ != nullptr; }

private:
    AudioModule& module();

    Scheduler& scheduler_;
    Loader load_;
    std::unique_ptr<AudioModule> module_;
};

}  // namespace tavrinex
