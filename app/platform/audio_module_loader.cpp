/*
 * Loads the audio library by name, takes its entry point as an AudioLibrary, and makes a module
 * with it.
 */
#include "platform/audio_module_loader.h"

#include "platform/library_loader.h"

namespace tavrinex {

std::unique_ptr<AudioModule> loadAudioModule(Scheduler& scheduler)
{
    const auto* library = static_cast<const AudioLibrary*>(
        loadLibraryInterface(QString::fromLatin1(kAudioLibrary), kAudioLibraryEntryPoint));
    return library->makeModule(scheduler);
}

}  // namespace tavrinex
