/*
 * Hands out deferred players and speech handles whose callbacks reach module() only when invoked.
 * module() runs the loader on first use and keeps the result, so the first callback that runs
 * loads the audio module and later ones reuse it. The callbacks capture this, so they must not
 * outlive the object.
 */
#include "platform/lazy_audio_services.h"

#include "platform/deferred_audio_player.h"
#include "platform/deferred_text_to_speech.h"

#include <utility>

namespace tavrinex {

LazyAudioServices::LazyAudioServices(Scheduler& scheduler, Loader load) : scheduler_(scheduler), load_(std::move(load)) {}

LazyAudioServices::~LazyAudioServices() = default;

std::shared_ptr<AudioPlayer> LazyAudioServices::createPlayer()
{
    return std::make_shared<DeferredAudioPlayer>(scheduler_, [this] { return module().players().createPlayer(); });
}

std::shared_ptr<TextToSpeech> LazyAudioServices::createSpeech()
{
    return std::make_shared<DeferredTextToSpeech>(
        scheduler_, DeferredTextToSpeech::Engine{[this] { return module().speech().createSpeech(); },
                                                 [this] { return isLoaded(); }});
}

AudioModule& LazyAudioServices::module()
{
    // A loader that throws leaves module_ empty, so the next call tries to load again.
    if (!module_)
        module_ = load_(scheduler_);
    return *module_;
}

}  // namespace tavrinex
