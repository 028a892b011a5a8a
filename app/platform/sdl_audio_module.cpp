#include "platform/audio_module.h"
#include "platform/espeak_text_to_speech.h"
#include "platform/sdl_audio_output.h"
#include "platform/sdl_audio_player.h"

#include <type_traits>

namespace tavrinex {
namespace {

class SdlAudioModule final : public AudioModule {
public:
    explicit SdlAudioModule(Scheduler& scheduler) : output_(scheduler), players_(output_), speech_(scheduler, players_) {}

    AudioPlayerFactory& players() override { return players_; }
    TextToSpeechFactory& speech() override { return speech_; }

private:
    SdlAudioOutput output_;
    SdlAudioPlayerFactory players_;
    EspeakTextToSpeechFactory speech_;
};

}  // namespace
}  // namespace tavrinex

extern "C" {

#if defined(_WIN32)
__declspec(dllexport)
#else
__attribute__((visibility("default")))
#endif
tavrinex::AudioModule* tavrinex_create_audio_module(tavrinex::Scheduler& scheduler)
{
    return new tavrinex::SdlAudioModule(scheduler);
}

}

static_assert(std::is_same_v<decltype(&tavrinex_create_audio_module), tavrinex::CreateAudioModule>);
