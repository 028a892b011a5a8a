#pragma once

#include "platform/audio_module.h"

#include <memory>

namespace tavrinex {

// Loads the audio library ("app_audio", which lies next to the application library) and makes
// its module; throws AppError when either fails. The library stays loaded for the rest of the
// process.
std::unique_ptr<AudioModule> loadAudioModule(Scheduler& scheduler);

}  // namespace tavrinex
