/*
 * Bundles the SDL audio output, the players on it and the eSpeak speech into one module, and
 * exports a library object that builds such a module for a given scheduler.
 */
#include "platform/audio_module.h"
#include "platform/espeak_text_to_speech.h"
#include "platform/library_entry_point.h"
#include "platform/sdl_audio_output.h"
#include "platform/sdl_audio_player.h"

namespace tavrinex {
namespace {

class SdlAudioModule final : public AudioModule {
public:
    // Members are built in declaration order: players_ takes output_ and speech_ takes players_.
    // Each must be declared after the one it takes, or it would get an object not yet built.
    explicit SdlAudioModule(Scheduler& scheduler) : output_(scheduler), players_(output_), speech_(scheduler, players_) {}

    AudioPlayerFactory& players() override { return players_; }
    TextToSpeechFactory& speech() override { return speech_; }

private:
    SdlAudioOutput output_;
    SdlAudioPlayerFactory players_;
    EspeakTextToSpeechFactory speech_;
};

class SdlAudioLibrary final : public AudioLibrary {
public:
    std::unique_ptr<AudioModule> makeModule(Scheduler& scheduler) const override
    {
        return std::make_unique<SdlAudioModule>(scheduler);
    }
};

const SdlAudioLibrary library{};

}  // namespace
}  // namespace tavrinex

TAVRINEX_LIBRARY_ENTRY_POINT(tavrinex_audio_library, tavrinex::AudioLibrary, tavrinex::library);
