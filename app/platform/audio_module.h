#pragma once

#include "platform/audio_player.h"
#include "platform/text_to_speech.h"

namespace tavrinex {

class Scheduler;

// The audio output and the speech engine sharing it. They live in a library of their own
// ("app_audio", with SDL2_mixer and libespeak-ng behind it), which the program loads only when
// the first sound or utterance is asked for.
class AudioModule {
public:
    virtual ~AudioModule() = default;
    virtual AudioPlayerFactory& players() = 0;
    virtual TextToSpeechFactory& speech() = 0;
};

// The library's entry point, looked up by this name: opens the audio output (reporting through
// the scheduler) and makes the speech engine. Only one module may exist at a time.
inline constexpr char kAudioModuleEntryPoint[] = "tavrinex_create_audio_module";
using CreateAudioModule = AudioModule* (*)(Scheduler& scheduler);

}  // namespace tavrinex
