#pragma once

#include "platform/audio_player.h"
#include "platform/text_to_speech.h"

#include <memory>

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

// The audio library's interface, answered by its entry point.
class AudioLibrary {
public:
    // Opens the audio output (reporting through the scheduler) and makes the speech engine. Only
    // one module may exist at a time.
    virtual std::unique_ptr<AudioModule> makeModule(Scheduler& scheduler) const = 0;

protected:
    ~AudioLibrary() = default;
};

inline constexpr char kAudioLibrary[] = "app_audio";
inline constexpr char kAudioLibraryEntryPoint[] = "tavrinex_audio_library";

}  // namespace tavrinex
