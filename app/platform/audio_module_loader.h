#pragma once

#include "platform/audio_module.h"

#include <memory>

namespace tavrinex {

// Loads the audio library (loadLibraryInterface) and makes its module; throws AppError when
// either fails.
std::unique_ptr<AudioModule> loadAudioModule(Scheduler& scheduler);

}  // namespace tavrinex
